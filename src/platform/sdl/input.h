#pragma once
// What the window's events mean to the application: the mouse or a touch screen as the phone's
// finger, the window's edges as the stage's pointer leaving and coming back, keys as the device's
// Back and Menu keys, and focus as the app going to the background and returning.
#include <SDL.h>

#include <optional>

#include "platform/sdl/exact_fit.h"
#include "runtime/runtime.h"

namespace sdl {

class InputTranslator {
public:
    // The input an event stands for, in design points; nothing for events that mean nothing here.
    std::optional<rt::Input> translate(const SDL_Event& event, const ExactFit& fit);

private:
    std::optional<rt::Input> activeState(bool active);

    // A phone has one finger that counts: the first one down, until it lifts.
    std::optional<SDL_FingerID> finger_;
    // Minimising also loses focus, and regaining focus can follow a restore: one notice each way.
    bool active_ = true;
};

}  // namespace sdl

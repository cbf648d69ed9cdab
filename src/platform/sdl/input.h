#pragma once
// What the window's events mean to the application: the mouse or a touch screen as the phone's
// finger on the stage (through the letterbox: a press on the bars beside the stage touches
// nothing), the window's edges as the stage's pointer leaving and coming back, keys as the
// device's Back and Menu keys, and focus as the app going to the background and returning.
#include <SDL.h>

#include <optional>

#include "platform/sdl/letterbox.h"
#include "runtime/runtime.h"

namespace sdl {

// Who gives the window its input: a person, or a play script (its commands made into the events a
// person's would be).
enum class Player { Person, Script };

class InputTranslator {
public:
    explicit InputTranslator(Player player = Player::Person) : player_(player) {}

    // The input an event stands for, in design points, with the stage placed in the window's
    // points by fit; nothing for events that mean nothing here.
    std::optional<rt::Input> translate(const SDL_Event& event, const Letterbox& fit);

private:
    std::optional<rt::Input> activeState(bool active);
    // A press, move or release at a window position. A press on the bars is dropped with its
    // release; a finger that goes on from the stage onto the bars stays on the stage's edge.
    std::optional<rt::Input> pointer(rt::Input::Type type, const Letterbox& fit, double x, double y);

    Player player_;
    bool pressDropped_ = false;

    // A phone has one finger that counts: the first one down, until it lifts.
    std::optional<SDL_FingerID> finger_;
    // Minimising also loses focus, and regaining focus can follow a restore: one notice each way
    // counts. A script's notice each stands for a change of its own, as headless.
    bool active_ = true;
};

// F11 and Alt+Enter switch the window between full screen and a window.
bool isFullscreenToggle(const SDL_KeyboardEvent& key);
// L shows and hides the labels over the pictures.
bool isLabelToggle(const SDL_KeyboardEvent& key);

}  // namespace sdl

#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace sdl {
namespace {

using T = rt::Input::Type;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

struct Expected {
    T type;
    double x = 0;
    double y = 0;
    int keyCode = 0;
};

// Feeds the events in order; each entry is the input expected for that event, or none.
void expectInputs(const std::vector<std::pair<SDL_Event, std::optional<Expected>>>& steps, Letterbox fit = {},
                  Player player = Player::Person) {
    InputTranslator input(player);
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto got = input.translate(steps[i].first, fit);
        const auto& want = steps[i].second;
        ASSERT_EQ(got.has_value(), want.has_value()) << "step " << i;
        if (!want) continue;
        EXPECT_EQ(got->type, want->type) << "step " << i;
        EXPECT_DOUBLE_EQ(got->x, want->x) << "step " << i;
        EXPECT_DOUBLE_EQ(got->y, want->y) << "step " << i;
        EXPECT_EQ(got->keyCode, want->keyCode) << "step " << i;
    }
}

TEST(WindowInput, TheMouseIsTheFingerInDesignPointsOfTheStageInItsBars) {
    // Twice as wide as the stage and as high: the stage at its size between bars of 400 points.
    expectInputs(
        {
            {mouseButton(SDL_MOUSEBUTTONDOWN, 600, 120), Expected{T::Press, 200, 120}},
            {mouseMotion(1199, 479), Expected{T::Move, 799, 479}},
            // A finger that goes on from the stage onto the bars stays on its edge.
            {mouseMotion(1500, 500), Expected{T::Move, 800, 480}},
            {mouseButton(SDL_MOUSEBUTTONUP, 10, 1), Expected{T::Release, 0, 1}},
            // A press on the bars touches nothing, nor does its release.
            {mouseButton(SDL_MOUSEBUTTONDOWN, 399, 100), std::nullopt},
            {mouseButton(SDL_MOUSEBUTTONUP, 500, 100), std::nullopt},
            {mouseButton(SDL_MOUSEBUTTONDOWN, 400, 0), Expected{T::Press, 0, 0}},
            {mouseButton(SDL_MOUSEBUTTONUP, 400, 0), Expected{T::Release, 0, 0}},
            {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), std::nullopt},
            // What SDL makes of touches as mouse events is already counted as the finger.
            {mouseButton(SDL_MOUSEBUTTONDOWN, 410, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
             std::nullopt},
            {mouseMotion(410, 10, SDL_TOUCH_MOUSEID), std::nullopt},
        },
        Letterbox{1600, 480});
    // Half as high again as the stage is wide for: bars of 120 above and below, two window
    // points to a stage point.
    expectInputs(
        {
            {mouseButton(SDL_MOUSEBUTTONDOWN, 800, 600), Expected{T::Press, 400, 240}},
            {finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f), std::nullopt},
            {mouseButton(SDL_MOUSEBUTTONUP, 1, 1079), Expected{T::Release, 0.5, 479.5}},
            {finger(SDL_FINGERDOWN, 3, 0.5f, 0.05f), std::nullopt},
            {finger(SDL_FINGERUP, 3, 0.5f, 0.05f), std::nullopt},
            {finger(SDL_FINGERDOWN, 4, 0.25f, 0.5f), Expected{T::Press, 200, 240}},
        },
        Letterbox{1600, 1200});
}

TEST(WindowInput, F11AndAltEnterSwitchFullScreen) {
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        bool toggles;
    } cases[] = {
        {SDLK_F11, KMOD_NONE, true},       {SDLK_F11, KMOD_LSHIFT, true},
        {SDLK_RETURN, KMOD_LALT, true},    {SDLK_KP_ENTER, KMOD_RALT, true},
        {SDLK_RETURN, KMOD_NONE, false},   {SDLK_RETURN, KMOD_LCTRL, false},
        {SDLK_F10, KMOD_NONE, false},      {SDLK_a, KMOD_LALT, false},
    };
    for (const auto& c : cases) {
        SDL_Event e = keyDown(c.sym);
        e.key.keysym.mod = c.mod;
        EXPECT_EQ(isFullscreenToggle(e.key), c.toggles) << c.sym << " " << c.mod;
    }
    // The app hears nothing of them.
    InputTranslator input;
    EXPECT_FALSE(input.translate(keyDown(SDLK_F11), {}));
}

TEST(WindowInput, OnlyTheFirstFingerDownCounts) {
    expectInputs({
        {finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Expected{T::Press, 200, 240}},
        {finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), std::nullopt},
        {finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), std::nullopt},
        {finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), Expected{T::Move, 400, 120}},
        {finger(SDL_FINGERUP, 8, 0.8f, 0.8f), std::nullopt},
        {finger(SDL_FINGERUP, 7, 0.5f, 0.25f), Expected{T::Release, 400, 120}},
        {finger(SDL_FINGERDOWN, 8, 0.0f, 0.75f), Expected{T::Press, 0, 360}},
    });
}

TEST(WindowInput, KeysAndTheWindowsEdgesAndFocus) {
    expectInputs({
        {keyDown(SDLK_ESCAPE), Expected{T::Key, 0, 0, rt::keys::Back}},
        {keyDown(SDLK_BACKSPACE), Expected{T::Key, 0, 0, rt::keys::Back}},
        {keyDown(SDLK_BACKSPACE, 1), std::nullopt},
        {keyDown(SDLK_F1), Expected{T::Key, 0, 0, rt::keys::Menu}},
        {keyDown(SDLK_a), std::nullopt},
        {windowEvent(SDL_WINDOWEVENT_LEAVE), Expected{T::Leave}},
        {windowEvent(SDL_WINDOWEVENT_ENTER), Expected{T::Enter}},
        // The app starts in the foreground; minimising also takes the focus: one notice each way.
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Expected{T::Deactivate}},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), std::nullopt},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), Expected{T::Activate}},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), Expected{T::Deactivate}},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Expected{T::Activate}},
        {windowEvent(SDL_WINDOWEVENT_RESIZED), std::nullopt},
    });
}

// A script's focus notice is one change each, as headless: the launch's activation too.
TEST(WindowInput, EachOfAScriptsFocusNoticesCounts) {
    expectInputs(
        {
            {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Expected{T::Activate}},
            {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Expected{T::Deactivate}},
            {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Expected{T::Deactivate}},
            {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Expected{T::Activate}},
        },
        {}, Player::Script);
}

}  // namespace
}  // namespace sdl

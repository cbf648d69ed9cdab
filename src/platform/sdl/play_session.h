#pragma once
// The window's hold on the running application: what is drawn over the stage, the translation of
// the window's events into the app's input, the sound, and the drawing after each frame. A
// restart makes a new runtime, so the hold is let go of before it and taken again after.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/headless/app_host.h"
#include "platform/sdl/input.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sound_output.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"

namespace sdl {

class PlaySession {
public:
    // Takes hold of the started application, for a person or a play script to play; withSound
    // opens the audio device for it.
    PlaySession(headless::AppHost& host, Window& window, bool withSound, Player player = Player::Person);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Lets go of the runtime, which may then stop; bind() takes hold of the one running now.
    void unbind();
    void bind();

    // An event of the window as a person's: the window's own keys (full screen) first, then the
    // overlays, then the app's input queue (the input reaches the app in the next frame).
    // Whether something was queued for the app.
    bool feed(const SDL_Event& event);
    // An event a play script makes, taken as feed takes a person's, but the app handles its input
    // at once, between frames, as headless.
    void feedNow(const SDL_Event& event);
    // What the window does with its own events, whoever plays: full screen on its keys, every
    // name on and off on L, and the frame drawn again at a new size or shown again when
    // uncovered. Whether the event was one.
    bool windowEvent(const SDL_Event& event);
    // Draws the stage and the overlays, and shows them (at once when show is set, else unless they
    // were shown less than the least interval ago); a frame just as the one drawn last is neither
    // drawn nor shown again.
    void draw(bool show = true);
    // A run faster than the real clock draws more frames than a screen shows: it shows at most one
    // each interval.
    void showAtMostEvery(std::chrono::microseconds interval) { showEvery_ = interval; }
    // Shows what was drawn last, if it is not shown yet.
    void showDrawn();
    // Draws again and shows at once, at the window's size now, once a frame has been drawn.
    void redraw();
    // Whether a frame has been drawn since the last bind.
    bool drawn() const { return drawn_; }
    // How many frames were drawn (not the ones left out as unchanged).
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    headless::AppHost& host() { return host_; }
    Window& window() { return window_; }
    // The tip shown on the run's first entry into level 1 (how to see the names of things); a
    // screenshot run leaves it out of its picture.
    void setTips(bool on) { tips_ = on; }
    // The commands of the frame on screen.
    const DrawList& shownFrame() const { return drawnList_; }

private:
    // Records the frame and draws it when it differs from the last drawn, or always with force.
    void drawFrame(bool show, bool force);
    // The app's input an event stands for, once the window's own keys and the overlays have had it.
    std::optional<rt::Input> inputFor(const SDL_Event& event);
    // Where the mouse now stands on the stage, from a window event that tells.
    void followPointer(const SDL_Event& e);
    // The tip over the stage while it shows, from the first frame of level 1 in the run on.
    void recordTip();

    struct Hold {
        Hold(rt::Runtime& runtime, Painter& painter, std::filesystem::path artDir, Player player)
            : overlays(runtime, player), stage(painter, std::move(artDir)), input(player) {}
        Overlays overlays;
        StageRenderer stage;
        InputTranslator input;
        std::shared_ptr<SoundOutput> sound;
    };

    headless::AppHost& host_;
    Window& window_;
    Painter painter_;
    bool withSound_;
    Player player_;
    // The frame being recorded, and the one on screen.
    DrawList recorded_;
    DrawList drawnList_;
    std::uint64_t framesDrawn_ = 0;
    std::unique_ptr<Hold> hold_;
    bool drawn_ = false;
    // Every name shown, toggled by L; kept over a restart.
    bool labels_ = false;
    // The mouse on the stage, in design points; none off the stage or for a finger.
    std::optional<rt::Point> pointer_;
    bool tips_ = true;
    // Once shown in a run, the tip is not shown again; it goes at tipUntilMs_ of the app's clock.
    bool tipShown_ = false;
    double tipUntilMs_ = 0;
    bool unshown_ = false;
    std::chrono::microseconds showEvery_{0};
    std::chrono::steady_clock::time_point lastShown_;
};

}  // namespace sdl

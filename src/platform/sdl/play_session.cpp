/*
 * Each frame the stage, the tip and the overlays are recorded as commands and compared with the
 * list drawn last, and only the area that differs is painted. A window event goes to windowEvent
 * or through inputFor, which lets the overlays take it before feed queues it for the app or
 * feedNow delivers it at once. Everything tied to one runtime sits in hold_, which bind makes and
 * unbind drops, so a restart has to fall between the two. Drawing and showing are separate steps:
 * unshown_ marks a frame painted but not yet presented.
 */
#include "platform/sdl/play_session.h"

#include <algorithm>
#include <iostream>

#include "game/game_timeline.h"
#include "game/levels/level.h"
#include "platform/headless/game_probe.h"

namespace sdl {
namespace {

constexpr const char* kTip = "Point at something to see its name, or press L to name everything.";
// How long the tip stays, and how much of that it takes to fade, in the app's milliseconds.
constexpr double kTipMs = 4500;
constexpr double kTipFadeMs = 600;
constexpr rt::Rect kTipBox{150, 52, 500, 30};

}  // namespace

PlaySession::PlaySession(headless::AppHost& host, Window& window, bool withSound, Player player)
    : host_(host), window_(window), painter_(window.renderer()), withSound_(withSound), player_(player) {
    // An empty stage is shown until the app's first frame; drawn_ stays false, so that frame is
    // still painted whole.
    painter_.setView(window_.beginFrame());
    painter_.clear(palette::Background);
    window_.present();
    bind();
}

// The draw hook captures this, so it must be taken off the runtime before the session goes.
PlaySession::~PlaySession() { unbind(); }

void PlaySession::bind() {
    unbind();
    rt::Runtime& runtime = host_.runtime();
    hold_ = std::make_unique<Hold>(runtime, painter_, host_.options().assetDir / "art", player_);
    // labels_ outlives the hold, so each new stage renderer has to be told it again.
    hold_->stage.setLabels(labels_);
    if (withSound_) {
        std::string why;
        hold_->sound = SoundOutput::open(runtime.service<rt::SoundMixer>(), why);
        if (!hold_->sound) std::cerr << "escape: no sound device (" << why << "); playing in silence\n";
    }
    // The next frame has nothing to be compared with and is painted whole; until then redraw()
    // only presents.
    drawn_ = false;
    // A new run's clock: a tip still showing goes with the old one.
    tipUntilMs_ = 0;
    // With show false the interval decides: at its default of zero each changed frame is shown as
    // soon as it is drawn.
    runtime.setDrawHook([this] { draw(false); });
    // A frame's inputs are drawn with the frame, once.
    runtime.setCoalesceRedraws(true);
}

void PlaySession::unbind() {
    if (!hold_) return;
    // With no runtime running there is nothing to unhook, but the hold is dropped all the same.
    if (host_.running()) {
        host_.runtime().setDrawHook({});
        host_.runtime().setCoalesceRedraws(false);
        if (hold_->sound) host_.runtime().service<rt::SoundMixer>().setBackend(nullptr);
    }
    hold_.reset();
}

bool PlaySession::windowEvent(const SDL_Event& e) {
    // Key repeats are passed over, or a held key would flip the mode back and forth.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && isFullscreenToggle(e.key)) {
        window_.toggleFullscreen();
        return true;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && isLabelToggle(e.key)) {
        labels_ = !labels_;
        if (hold_) hold_->stage.setLabels(labels_);
        redraw();
        return true;
    }
    if (e.type == SDL_RENDER_TARGETS_RESET) {
        // The frame kept between draws is lost: it is drawn again whole.
        redraw();
        return true;
    }
    if (e.type != SDL_WINDOWEVENT) return false;
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw();
        return true;
    }
    // The picture itself has not changed, so presenting it again is enough.
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window_.present();
        return true;
    }
    return false;
}

void PlaySession::followPointer(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse motion under this id; they must not count as
            // hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (const rt::Point p = window_.points().toDesign(e.motion.x, e.motion.y); Letterbox::onStage(p))
                pointer_ = p;
            else
                pointer_.reset();
            break;
        // A finger does not hover: what it last touched is not named.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            pointer_.reset();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.reset();
            break;
        default:
            break;
    }
}

std::optional<rt::Input> PlaySession::inputFor(const SDL_Event& e) {
    if (!hold_) return std::nullopt;
    // Done before anything can take the event, so that the pointer stays right even while an
    // overlay swallows input.
    followPointer(e);
    // This drops repeats too, which windowEvent leaves unhandled, so that a held toggle key does
    // not reach the app.
    if (e.type == SDL_KEYDOWN && (isFullscreenToggle(e.key) || isLabelToggle(e.key))) return std::nullopt;
    if (e.type == SDL_KEYDOWN && !e.key.repeat && hold_->overlays.key(e.key.keysym.sym)) return std::nullopt;
    auto in = hold_->input.translate(e, window_.points());
    if (!in || hold_->overlays.take(*in)) return std::nullopt;
    return in;
}

bool PlaySession::feed(const SDL_Event& e) {
    auto in = inputFor(e);
    if (!in) return false;
    host_.runtime().queueInput(*in);
    return true;
}

void PlaySession::feedNow(const SDL_Event& e) {
    if (auto in = inputFor(e)) host_.runtime().deliverNow(*in);
}

void PlaySession::draw(bool show) { drawFrame(show, false); }

void PlaySession::drawFrame(bool show, bool force) {
    if (!hold_) return;
    painter_.setView(window_.pixels());
    painter_.startRecording(recorded_);
    // What covers the stage leaves nothing of it to name.
    hold_->stage.setPointer(hold_->overlays.covering() ? std::nullopt : pointer_);
    hold_->stage.record(host_.runtime().stage());
    // The order of recording is the order of stacking: the tip lies over the stage, and the
    // overlays over both.
    recordTip();
    hold_->overlays.draw(painter_);
    painter_.stopRecording();
    const FrameChange change = drawn_ && !force ? recorded_.changeFrom(drawnList_) : FrameChange{true, {}};
    if (change.none()) {
        // Nothing changed, but a frame drawn and not yet shown is still due.
        if (unshown_ && (show || std::chrono::steady_clock::now() - lastShown_ >= showEvery_))
            showDrawn();
        return;
    }
    painter_.setView(window_.beginFrame());
    // The frame keeps what it showed: only where something changed is drawn again.
    painter_.limitTo(change.all ? nullptr : &change.area);
    hold_->stage.play(recorded_);
    painter_.limitTo(nullptr);
    // The list just painted becomes the one to compare with; the older one is emptied when the
    // next recording starts.
    std::swap(recorded_, drawnList_);
    ++framesDrawn_;
    drawn_ = unshown_ = true;
    if (show || std::chrono::steady_clock::now() - lastShown_ >= showEvery_) showDrawn();
}

void PlaySession::recordTip() {
    const double now = host_.runtime().nowMs();
    // tipShown_ is not reset by bind(), so a restart does not bring the tip back.
    if (tips_ && !tipShown_) {
        auto* game = headless::runningGame(host_);
        const game::Level* level = game ? game->levelShown() : nullptr;
        if (level && level->number() == 1) {
            tipShown_ = true;
            tipUntilMs_ = now + kTipMs;
        }
    }
    if (now >= tipUntilMs_) return;
    // Opaque until the last 600 ms: 3000 ms left gives 5, clamped to 1, and 300 ms left gives 0.5.
    const double alpha = std::clamp((tipUntilMs_ - now) / kTipFadeMs, 0.0, 1.0);
    painter_.fill(kTipBox, {}, palette::PanelFill, alpha);
    painter_.frame(kTipBox, {}, 2, palette::PanelBorder, alpha);
    painter_.text(kTip, kTipBox, TextSize::Caption, TextPlace::Centre, palette::PanelText, alpha);
}

void PlaySession::redraw() {
    if (drawn_)
        drawFrame(true, true);
    else
        window_.present();
}

void PlaySession::showDrawn() {
    if (!unshown_) return;
    window_.present();
    lastShown_ = std::chrono::steady_clock::now();
    unshown_ = false;
}

}  // namespace sdl

#include "platform/sdl/play_session.h"

#include <iostream>

namespace sdl {

PlaySession::PlaySession(headless::AppHost& host, Window& window, bool withSound, Player player)
    : host_(host), window_(window), painter_(window.renderer()), withSound_(withSound), player_(player) {
    painter_.setView(window_.beginFrame());
    painter_.clear(palette::Background);
    window_.present();
    bind();
}

PlaySession::~PlaySession() { unbind(); }

void PlaySession::bind() {
    unbind();
    rt::Runtime& runtime = host_.runtime();
    hold_ = std::make_unique<Hold>(runtime, painter_, host_.options().assetDir / "art", player_);
    hold_->stage.setLabels(labels_);
    if (withSound_) {
        std::string why;
        hold_->sound = SoundOutput::open(runtime.service<rt::SoundMixer>(), why);
        if (!hold_->sound) std::cerr << "escape: no sound device (" << why << "); playing in silence\n";
    }
    drawn_ = false;
    runtime.setDrawHook([this] { draw(false); });
    // A frame's inputs are drawn with the frame, once.
    runtime.setCoalesceRedraws(true);
}

void PlaySession::unbind() {
    if (!hold_) return;
    if (host_.running()) {
        host_.runtime().setDrawHook({});
        host_.runtime().setCoalesceRedraws(false);
        if (hold_->sound) host_.runtime().service<rt::SoundMixer>().setBackend(nullptr);
    }
    hold_.reset();
}

bool PlaySession::windowEvent(const SDL_Event& e) {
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
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window_.present();
        return true;
    }
    return false;
}

std::optional<rt::Input> PlaySession::inputFor(const SDL_Event& e) {
    if (!hold_) return std::nullopt;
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
    hold_->stage.record(host_.runtime().stage(), &host_.root());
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
    std::swap(recorded_, drawnList_);
    ++framesDrawn_;
    drawn_ = unshown_ = true;
    if (show || std::chrono::steady_clock::now() - lastShown_ >= showEvery_) showDrawn();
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

#include "runtime/runtime.h"

#include <cmath>

#include "runtime/app_lifecycle.h"
#include "runtime/log.h"

namespace rt {

void releaseStandIns();  // display.cpp

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      stage_(std::make_shared<Stage>()),
      stores_(std::make_unique<SaveStores>(options_.dataDir, options_.dataOutlivesRun)),
      device_(deviceFactsFor(options_)),
      previous_(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    shutdown();
    // Timers and posted calls may hold objects that unregister themselves from the runtime.
    timers_.clear();
    posted_.clear();
    pollers_.clear();
    services_.clear();
    stage_.reset();
    releaseStandIns();
    g_current = previous_;
}

Runtime& Runtime::current() { return *g_current; }
bool Runtime::exists() { return g_current != nullptr; }

TimerId Runtime::setTimeout(double delayMs, std::function<void()> fn) {
    return timers_.schedule(nowUs_, delayMs, std::move(fn));
}

void Runtime::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

std::int64_t Runtime::nextFrameUs() {
    const double fps = stage_->frameRate();
    if (fps != epochRate_) {
        epochRate_ = fps;
        epochUs_ = nowUs_;
        epochFrames_ = 0;
    }
    const auto offset = static_cast<std::int64_t>(std::floor(static_cast<double>(epochFrames_ + 1) * 1e6 / fps + 1e-6));
    return epochUs_ + std::max<std::int64_t>(1, offset);
}

void Runtime::runFrame() {
    ++frames_;
    releaseStandIns();
    if (beforeFrame_) beforeFrame_();

    timers_.run(nowUs_);

    for (size_t i = 0; i < pollers_.size(); ++i) pollers_[i]();
    // Results from outside that arrived before this frame; later ones wait for the next.
    for (size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
        auto fn = std::move(posted_.front());
        posted_.pop_front();
        fn();
    }

    inFrameInput_ = true;
    for (size_t n = inputs_.size(); n > 0 && !inputs_.empty(); --n) {
        const Input in = inputs_.front();
        inputs_.pop_front();
        deliverInput(in);
    }
    inFrameInput_ = false;

    // Playheads and first-frame scripts, on a snapshot of every clip: scripts change the tree.
    // When no clip on the stage plays or has a script due, the ticks would do nothing.
    if (stage_->clipsDue())
        for (auto& mc : stage_->allClips())
            if (mc->onStage()) mc->tick();

    for (auto& o : stage_->listening(events::EnterFrame)) {
        Event e(events::EnterFrame);
        o->EventDispatcher::dispatchEvent(e);
    }

    if (draw_) draw_();
}

void Runtime::advance(double ms) {
    if (!(ms > 0)) return;
    const std::int64_t targetUs = nowUs_ + std::llround(ms * 1000.0);
    while (!exitRequested_) {
        const std::int64_t frameUs = nextFrameUs();
        // A timer due before the next frame runs at its own time; one due with the frame runs in
        // the frame's timer phase.
        if (const auto dueUs = timers_.nextDueAfter(nowUs_); dueUs && *dueUs < frameUs && *dueUs <= targetUs) {
            nowUs_ = *dueUs;
            timers_.run(nowUs_);
            continue;
        }
        if (frameUs > targetUs) break;
        nowUs_ = frameUs;
        ++epochFrames_;
        runFrame();
    }
    // The clock stands where the wait ends, so what comes next happens at that very time.
    if (!exitRequested_) nowUs_ = targetUs;
}

void Runtime::dispatchPointer(std::string_view type, Point p) {
    stage_->mouseX = p.x;
    stage_->mouseY = p.y;
    DisplayObject& target = stage_->hitTarget(p);
    Event e(type, /*bubbles=*/true);
    e.stageX = p.x;
    e.stageY = p.y;
    if (type == events::MouseDown) pressed_ = target.weak_from_this();
    target.dispatchEvent(e);
}

void Runtime::deliverInput(const Input& in) {
    // Only a request made while this input is handled draws early.
    redrawRequested_ = false;
    dispatchInput(in);
    if (!redrawRequested_) return;
    redrawRequested_ = false;
    // The frame's own drawing comes after its input.
    if (coalesceRedraws_ && inFrameInput_) return;
    ++immediateRedraws_;
    if (draw_) draw_();
}

void Runtime::dispatchInput(const Input& in) {
    const Point p{in.x, in.y};
    switch (in.type) {
        case Input::Type::Press: dispatchPointer(events::MouseDown, p); break;
        case Input::Type::Move: dispatchPointer(events::MouseMove, p); break;
        case Input::Type::Release: dispatchPointer(events::MouseUp, p); break;
        case Input::Type::Leave: {
            Event e(events::RollOut);
            stage_->dispatchEvent(e);
            break;
        }
        case Input::Type::Enter: {
            // The pointer is back where it came in: a stroke paused at the edge resumes there.
            stage_->mouseX = p.x;
            stage_->mouseY = p.y;
            Event e(events::RollOver);
            e.stageX = p.x;
            e.stageY = p.y;
            stage_->dispatchEvent(e);
            break;
        }
        case Input::Type::Key: {
            Event e(events::KeyDown, true);
            e.keyCode = in.keyCode;
            stage_->dispatchEvent(e);
            break;
        }
        case Input::Type::Activate:
        case Input::Type::Deactivate: {
            const bool active = in.type == Input::Type::Activate;
            const auto type = active ? events::Activate : events::Deactivate;
            service<AppLifecycle>().setActive(active);
            traceEffect("app", std::string(type));
            // Sent to every object that listens, as the platform broadcasts it.
            for (auto& o : stage_->listening(type)) {
                Event e(type);
                o->EventDispatcher::dispatchEvent(e);
            }
            break;
        }
    }
}

void Runtime::exit(int code) {
    exitRequested_ = true;
    exitCode_ = code;
    traceEffect("app", "exit " + std::to_string(code));
}

void Runtime::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    stores_->flushAll();
}

}  // namespace rt

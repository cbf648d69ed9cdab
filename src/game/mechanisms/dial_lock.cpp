/*
 * Turns dial clips by taps and compares their frames with the answer on every frame of the stage.
 * The clips themselves hold the lock's value: turn moves a clip's frame, check reads it back, and
 * no separate copy is kept. The constructor validates the answer and the handler names, so install
 * can pair dials, answers and names by index. The success actions come from the config and may
 * call back into the lock, for instance to remove its checker.
 */
#include "game/mechanisms/dial_lock.h"

#include <stdexcept>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/stage_data.h"

namespace game::mechanisms {

DialLock::DialLock(Config config, SceneListeners& listeners) : config_(std::move(config)), listeners_(listeners) {
    if (config_.frames < 1) throw std::invalid_argument("dial lock with dials of no frames");
    if (config_.answer.empty()) throw std::invalid_argument("dial lock without an answer");
    for (size_t i = 0; i < config_.answer.size(); ++i) {
        const int a = config_.answer[i];
        if (a < 1 || a > config_.frames)
            throw std::invalid_argument("dial " + std::to_string(i + 1) + " can never show its answer frame " +
                                        std::to_string(a) + ": its frames are 1 to " +
                                        std::to_string(config_.frames));
    }
    // After this step there is exactly one name per dial, which install relies on when it indexes
    // by dial. For four dials, one name is copied to all four, no name gives four empty strings,
    // and two names are refused.
    auto& names = config_.dialHandlers;
    if (names.size() > 1 && names.size() != config_.answer.size())
        throw std::invalid_argument("dial lock of " + std::to_string(config_.answer.size()) + " dials given " +
                                    std::to_string(names.size()) + " dial handler names");
    // One name serves every dial.
    names.resize(config_.answer.size(), names.empty() ? std::string() : names.front());
}

DialLock::~DialLock() { listeners_.removeOwnedBy(this); }

std::string DialLock::Placement::dial(int k) const {
    return std::string(stem) + std::to_string(k) + std::string(after);
}

std::vector<DialLock::Dial> DialLock::Placement::lookUp(rt::Container& timeline) const {
    std::vector<Dial> dials;
    // Clip numbers start at 1 but the vector at 0, so dial k belongs to answer[k - 1].
    for (int k = 1; k <= count; ++k)
        dials.push_back({.clip = &timeline.get<rt::MovieClip>(dial(k)),
                         .mirror = mirror.empty() ? nullptr : &timeline.get<rt::MovieClip>(dial(k) + std::string(mirror))});
    return dials;
}

std::vector<rt::DisplayObject*> DialLock::Placement::parts(rt::Container& timeline) const {
    std::vector<rt::DisplayObject*> parts;
    for (int k = 1; k <= count; ++k) parts.push_back(&timeline.get<rt::DisplayObject>(dial(k)));
    return parts;
}

void DialLock::Placement::declareUses(rt::InstanceUses& uses, int frame) const {
    for (int k = 1; k <= count; ++k) {
        uses.require(frame, dial(k));
        if (!mirror.empty()) uses.require(frame, dial(k) + std::string(mirror));
    }
}

void DialLock::install(const std::vector<Dial>& dials) {
    if (dials.size() != config_.answer.size())
        throw std::invalid_argument("dial lock of " + std::to_string(config_.answer.size()) + " answer frames given " +
                                    std::to_string(dials.size()) + " dials");
    dials_.clear();
    for (const auto& d : dials) {
        if (!d.clip) throw std::invalid_argument("dial lock given no clip for a dial");
        // Too few frames is only warned about; the lock is still installed.
        if (d.clip->totalFrames() < config_.frames)
            rt::warn("dial " + d.clip->path() + " has " + std::to_string(d.clip->totalFrames()) + " frames, the lock turns " +
                     std::to_string(config_.frames));
        // Shared hold is taken here because the Dial pointers passed in are plain and own nothing.
        dials_.push_back({hold(*d.clip), d.mirror ? hold(*d.mirror) : nullptr});
    }
    for (size_t i = 0; i < dials_.size(); ++i)
        listeners_.add(*dials_[i].clip, rt::events::MouseDown, {config_.dialHandlers[i], this},
                       [this, i](rt::Event&) { turn(i); });
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {config_.checker, this},
                   [this](rt::Event&) { check(); });
}


void DialLock::teardown() {
    listeners_.removeOwnedBy(this);
    dials_.clear();
}

// The event, the name and the owner have to match those given in install. The dial listeners stay,
// so the dials still turn afterwards.
void DialLock::removeChecker() {
    listeners_.remove(rt::Runtime::current().stage(), rt::events::EnterFrame, {config_.checker, this});
}

void DialLock::setDialsTouchable(bool touchable) {
    for (auto& d : dials_) {
        d.clip->mouseEnabled = touchable;
        d.clip->mouseChildren = touchable;
    }
}

// Moves the clips directly, without the dial sound or onTurn. A frame past the turning range can't
// match the answer either, since each answer frame lies within 1 to frames.
void DialLock::setDialsTo(int frame) {
    for (auto& d : dials_) {
        d.clip->gotoAndStop(frame);
        if (d.mirror) d.mirror->gotoAndStop(frame);
    }
}

bool DialLock::showsAnswer() const {
    // After teardown there are no dials; without this test the loop would compare nothing and
    // report the answer as shown.
    if (dials_.size() != config_.answer.size()) return false;
    for (size_t i = 0; i < dials_.size(); ++i)
        if (dials_[i].clip->currentFrame() != config_.answer[i]) return false;
    return true;
}

// Below the last frame a dial steps on, from the last it wraps to 1; a dial that a success put
// on a frame beyond its turning range stays there.
void DialLock::turn(size_t dial) {
    auto& d = dials_[dial];
    const int frame = d.clip->currentFrame();
    if (frame > config_.frames) return;
    // With 10 frames, a dial on 9 goes to 10, and one on 10 goes back to 1.
    const int next = frame < config_.frames ? frame + 1 : 1;
    play(config_.play, config_.dialSound);
    d.clip->gotoAndStop(next);
    if (d.mirror) d.mirror->gotoAndStop(next);
    // Called once the clip and its mirror already show the new frame.
    if (config_.onTurn) config_.onTurn(dial, next);
}

void DialLock::check() {
    if (config_.solved && config_.solved()) return;
    if (!holds(config_.gate) || !showsAnswer()) return;
    // Nothing here records that the actions ran. While the answer stays on show they run again
    // each frame, until solved holds, the gate fails or the checker is removed, so onOpen has to
    // bring about one of these.
    run(config_.onOpen);
}

}  // namespace game::mechanisms

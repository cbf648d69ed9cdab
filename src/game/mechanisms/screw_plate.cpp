/*
 * Turns taps on four screw clips into level flags and finishes the puzzle from a per-frame check.
 * On a visit, restore shows earlier removals and install then holds the clips and adds the
 * listeners, which teardown takes off again. A tap only sets one flag and moves one clip; the
 * checker reads the flags, not the clips, to decide on completion.
 */
#include "game/mechanisms/screw_plate.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/stage_data.h"

namespace game::mechanisms {

namespace {
// A screw clip's frame once the screw is out; frame 1 shows it in.
constexpr int kOut = 2;
}  // namespace

std::array<rt::MovieClip*, 4> ScrewPlate::Placement::lookUp(rt::Container& timeline) const {
    std::array<rt::MovieClip*, 4> screws{};
    for (size_t k = 0; k < screws.size(); ++k)
        screws[k] = &timeline.get<rt::MovieClip>(std::string(screwPrefix) + std::to_string(k + 1));
    return screws;
}

void ScrewPlate::Placement::declareUses(rt::InstanceUses& uses, int frame) const {
    for (int k = 1; k <= 4; ++k) uses.require(frame, std::string(screwPrefix) + std::to_string(k));
}

ScrewPlate::ScrewPlate(Config config, SceneListeners& listeners)
    : config_(std::move(config)), listeners_(listeners) {}

ScrewPlate::~ScrewPlate() { listeners_.removeOwnedBy(this); }

void ScrewPlate::restore(const std::array<rt::MovieClip*, 4>& screws) const {
    for (size_t k = 0; k < screws.size(); ++k)
        if (screws[k] && config_.removed[k].get()) screws[k]->gotoAndStop(kOut);
}

void ScrewPlate::install(const std::array<rt::MovieClip*, 4>& screws) {
    // A null clip leaves its slot empty and gets no listener, so takeOut can use its slot
    // unchecked.
    for (size_t k = 0; k < screws.size(); ++k) screws_[k] = screws[k] ? hold(*screws[k]) : nullptr;
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {config_.handlers.checker, this},
                   [this](rt::Event&) { check(); });
    for (size_t k = 0; k < screws_.size(); ++k)
        if (screws_[k])
            listeners_.add(*screws_[k], rt::events::MouseDown, {config_.handlers.screws[k], this},
                           [this, k](rt::Event&) { takeOut(k); });
}

void ScrewPlate::teardown() {
    listeners_.removeOwnedBy(this);
    screws_ = {};
}

void ScrewPlate::takeOut(size_t screw) {
    bool& removed = config_.removed[screw];
    // A second tap on a screw already out, or a tap without the tool, ends here with no sound or
    // change.
    if (removed || !holds(config_.toolSelected)) return;
    removed = true;
    play(config_.play, Fx::kruviK);
    screws_[screw]->gotoAndStop(kOut);
}

void ScrewPlate::check() {
    const bool allOut = std::all_of(config_.removed.begin(), config_.removed.end(),
                                    [](const std::reference_wrapper<bool>& r) { return r.get(); });
    // The removed flags stay set after completion, so done is what keeps the next frame from
    // running it again.
    if (config_.done.get() || !allOut) return;
    run(config_.useTool);
    play(config_.play, config_.completionSound);
    config_.done.get() = true;
    run(config_.leave);
}

}  // namespace game::mechanisms

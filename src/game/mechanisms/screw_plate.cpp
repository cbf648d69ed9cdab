/*
 * Keeps the plate's progress in the level's flags, with the clips only showing it. A tap sets one
 * removed flag, and the frame checker finishes the plate when all four are set.
 */
#include "game/mechanisms/screw_plate.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace game::mechanisms {

ScrewPlate::ScrewPlate(Config config, SceneListeners& listeners)
    : config_(std::move(config)), listeners_(listeners) {}

ScrewPlate::~ScrewPlate() { listeners_.removeOwnedBy(this); }

void ScrewPlate::install(const std::array<rt::MovieClip*, 4>& screws) {
    for (size_t k = 0; k < screws.size(); ++k) {
        // A null screw gets no listener, so its flag must be set elsewhere for the plate to
        // finish.
        screws_[k] = screws[k] ? hold(*screws[k]) : nullptr;
        if (screws_[k] && config_.removed[k].get()) screws_[k]->gotoAndStop(2);
    }
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {"screw plate checker", this},
                   [this](rt::Event&) { check(); });
    for (size_t k = 0; k < screws_.size(); ++k)
        if (screws_[k])
            listeners_.add(*screws_[k], rt::events::MouseDown, {"screw", this}, [this, k](rt::Event&) { takeOut(k); });
}

void ScrewPlate::teardown() {
    listeners_.removeOwnedBy(this);
    screws_ = {};
}

void ScrewPlate::takeOut(size_t screw) {
    bool& removed = config_.removed[screw];
    if (removed || !holds(config_.toolSelected)) return;
    removed = true;
    play(config_.play, "kruviK");
    screws_[screw]->gotoAndStop(2);
}

void ScrewPlate::check() {
    const bool allOut = std::all_of(config_.removed.begin(), config_.removed.end(),
                                    [](const std::reference_wrapper<bool>& r) { return r.get(); });
    // The done flag keeps the checker idle when a finished plate is installed again.
    if (config_.done.get() || !allOut) return;
    run(config_.useTool);
    play(config_.play, config_.completionSound);
    // Set before leave, so a later check finds the plate finished even if leave has not removed
    // the checker.
    config_.done.get() = true;
    run(config_.leave);
}

}  // namespace game::mechanisms

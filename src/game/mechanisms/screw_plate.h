#pragma once
// A cover held by four screws. While the level's tool is selected, each tap on a screw takes it
// out; the removed screws are level flags, so they stay out across visits, and a frame checker
// takes the cover off once all four are out.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/display.h"

namespace rt {
class InstanceUses;
}

namespace game::mechanisms {

class ScrewPlate {
public:
    // The names of the plate's handlers as the level's story gives them.
    struct Handlers {
        std::array<std::string, 4> screws;
        std::string checker;
    };
    struct Config {
        // The level's removed flag of each screw and its done flag (the cover is off).
        std::array<std::reference_wrapper<bool>, 4> removed;
        std::reference_wrapper<bool> done;
        // The tool slot's highlight is lit.
        Condition toolSelected;
        // The tool slot unlit and put into its used state.
        Action useTool;
        Fx completionSound;
        // The plate scene's teardown and the move to the opened cover.
        Action leave;
        PlayEffect play;
        Handlers handlers = {};
    };

    // Where a plate's screws stand: four clips named by the prefix and their number ("LV2kr" names
    // LV2kr1 to LV2kr4).
    struct Placement {
        std::string_view screwPrefix;

        // The screws on the current frame of the timeline.
        std::array<rt::MovieClip*, 4> lookUp(rt::Container& timeline) const;
        // Their paths, for the start-up check of the plate's frame.
        void declareUses(rt::InstanceUses& uses, int frame) const;
    };

    ScrewPlate(Config config, SceneListeners& listeners);
    ScrewPlate(const ScrewPlate&) = delete;
    ScrewPlate& operator=(const ScrewPlate&) = delete;
    ~ScrewPlate();

    // The plate's restore: the screws already out shown out. The screw clips show frame 1 (in)
    // and 2 (out).
    void restore(const std::array<rt::MovieClip*, 4>& screws) const;
    // The plate's part of the scene set-up after its restore: the frame checker and the four screw
    // listeners added.
    void install(const std::array<rt::MovieClip*, 4>& screws);
    void teardown();

private:
    void takeOut(size_t screw);
    void check();

    Config config_;
    SceneListeners& listeners_;
    std::array<std::shared_ptr<rt::MovieClip>, 4> screws_;
};

}  // namespace game::mechanisms

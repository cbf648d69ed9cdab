#pragma once
// A small level of six scenes built on the scene machinery, standing in the place of one of the
// game's levels, with its authored content:
//   1 hub view: go-buttons to the dial (3) and the cupboard (4), and the door, which the item of
//     slot 1 unlocks (to 2); it also gives the badge, which stands over every scene, its listener
//     until the level is left;
//   2 door-open view: the level exit;
//   3 a dial whose frame is saved between visits, and a stage listener of pointer releases; its frame checker opens the door once the dial
//     shows frame 4 (teardown and move); its back button goes to the hub only once the item has
//     been taken, or to the door-open view once the door is open, and otherwise does nothing;
//   4 the cupboard shut (a toggle pair with 5 and 6), a back button to the hub, and a handle whose
//     handler tears down before its effect (played twice through) and moves to the hub; once
//     turned, the scene's restore makes it untappable;
//   5 the cupboard open with the item, taken into slot 1; a checker that stays done behind a flag;
//   6 the cupboard open and empty; a checker whose answer already holds when the scene is shown,
//     which takes itself off.
#include <string>

#include "game/levels/level.h"
#include "game/levels/saved_clip_frame.h"
#include "game/levels/toggle_pair.h"
#include "runtime/json.h"

namespace game::testing {

struct SyntheticFlags {
    bool TSTitem1 = false;         // the cupboard's item has been taken
    bool TSTopen = false;          // the door is open
    bool TSTcupboardOpen = false;  // the cupboard is shown open
    bool TSTlooked = false;        // scene 5's checker has acted
    double TSTdialFrame = 1;       // the dial's saved frame
    bool TSThandleOn = false;      // scene 4's handle has been turned; it takes no taps since
};

class SyntheticLevel final : public Level, public SyntheticFlags {
public:
    SyntheticLevel(GameTimeline& game, int number);

    void resetFlags() override { resetTo<SyntheticFlags>(*this); }

    // The label of scene k, as the game's timeline gives it.
    std::string label(int scene) const;

    // How often the checkers of scenes 5 and 6 acted.
    int looks = 0;
    int firstFrameActs = 0;
    // Taps of the badge, releases heard on the dial's scene.
    int badgeTaps = 0;
    int releases = 0;

    // The level's scenes and inventory bar on the frames of level `number`.
    static rt::Json content(int number);

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    SavedClipFrame dial_{"TSTdial", TSTdialFrame};
    TogglePair cupboard_{Fx::openChest, &TSTcupboardOpen};
};

}  // namespace game::testing

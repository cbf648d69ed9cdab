#pragma once
// Level 6's unit: the sixth room. The clock on the compartment opens it; the saw takes the table's
// leg off (item 5, the shaft), which with item 3 makes the pickaxe that breaks the floor; the
// cutter frees the handle inside the compartment, which opens the hatch below the floor. Below it,
// a sub-hub of its own: the note and the shovel, the dig, and the key to the exit door.
#include <vector>

#include "game/levels/level.h"
#include "game/levels/saved_clip_frame.h"
#include "game/mechanisms/dial_lock.h"

namespace game {

// Level 6's flags, each initialised to its start value.
struct Level06Flags {
    bool LV6item1 = false;       // the saw has been taken
    bool LV6item2 = false;       // the cutter has been taken
    bool LV6item3 = false;       // item 3 has been taken
    bool LV6item4 = false;       // the handle has been taken
    bool LV6item6 = false;       // the key has been taken
    bool LV6item7 = false;       // item 7 has been taken
    bool LV6item8 = false;       // item 8 has been taken
    bool LV6voodiAll = false;    // the compartment was last shown open
    bool LV6jalgSaetud = false;  // the leg is sawn
    bool LV6seierid = false;     // the clock lock is solved
    bool LV6loigatud = false;    // the cut is made
    double LV6pinnasNumber = 1;  // the floor clip's saved frame
    bool LV6lohutud = false;     // the floor is broken
    bool LV6linkPaigas = false;  // the handle is fitted to the hatch
    bool LV6luukLahti = false;   // the hatch is open
    bool LV6kaevatud = false;    // the ground below the hatch is dug
};

// Level 6: the clock lock, the saw, the cutter, the floor and the hatch with the dig below.
class Level06 final : public Level, public Level06Flags {
public:
    explicit Level06(GameTimeline& game);

    void resetFlags() override { resetTo<Level06Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();
    // Every back button into the room: the hub view with the compartment as it was last seen.
    void hubBack();

    // The scene restores.
    void LV6checkCH1();
    void LV6checkCH2();
    void LV6checkCH3();
    void LV6checkCH4();

    void LV6fr16_fnc();
    void LV6fr11_fnc();
    void LV6fr20_fnc();
    // The item uses.
    void LV6fr10_fnc();
    void LV6fr12_fnc();
    void LV6fr18_fnc();
    void LV6fr27_fnc();
    // The puzzles.
    void LV6fr4_2_fnc();
    void hitMe_fnc();
    void LV6fr24_fnc();

    // The clock on the shut compartment, on scene 4.
    mechanisms::DialLock::Config clockLock();
    bool pickaxeSelected() const;

    mechanisms::DialLock clock_;
    // Scene 4 shut, scene 5 open; the back buttons read LV6voodiAll, which those scenes set.
    TogglePair compartment_{Fx::openChest};
    // Scene 19 shut, scene 20 (the sub-hub) open.
    TogglePair hatch_{Fx::openChest, &LV6luukLahti};
    SavedClipFrame floor_{"LV6hitMe", LV6pinnasNumber};
};

}  // namespace game

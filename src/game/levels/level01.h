#pragma once
// Level 1's unit: the first room. One chain of items: the apple from the fridge weighs down the
// scales and uncovers item 3, whose close look gives the safe's code; the safe holds the key to
// the exit door. Three hub views (the last with the door open) and twelve close-ups.
#include <string>
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/keypad_lock.h"

namespace game {

// Level 1's flags, each initialised to its start value.
struct Level01Flags {
    bool LV1ounVoetud = false;  // the apple has been taken
    bool LV1kaalud = false;     // the apple lies on the scales
    bool LV1item3 = false;      // item 3 has been taken
    bool LV1item1 = false;      // the key has been taken
    bool LV1votiSees = false;   // the key is in the exit door
};

// Level 1: the fridge, the scales, the safe with its keypad and the exit door.
class Level01 final : public Level, public Level01Flags {
public:
    explicit Level01(GameTimeline& game);

    void resetFlags() override { resetTo<Level01Flags>(*this); }

    // The keypad's entry; emptied on each visit of the safe, so no install resets it.
    std::string vastus;

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();
    // A back button: its sounds, then the hub view that progress picks: the room before the apple
    // is on the scales, with the scales down until the key is in the door, and the door open from
    // then on.
    void backToHub(Sounds sounds);

    void lv1fr13_fnc2();
    void lv1fr9_fnc();
    void lv1fr12_fnc();
    void lv1fr14_fnc();

    // The safe's keypad, on scene 5.
    mechanisms::KeypadLock::Config safeLock();

    mechanisms::KeypadLock keypad_;
};

}  // namespace game

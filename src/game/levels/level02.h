#pragma once
// Level 2's unit: the second room. One chain of items: the pump from the cabinet drains the flooded
// hole and gives the screwdriver, which takes the four screws out of the wall cover; item 4 behind
// it levers up the floor plate over the tap handle; the handle fitted on the tub lets the water run
// and brings up the key to the exit door. Three hub views (the last with the door open) and
// seventeen close-ups.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/screw_plate.h"

namespace game {

// Level 2's flags, each initialised to its start value, in the order the install resets them.
struct Level02Flags {
    bool LV2kraan = false;       // the tap handle is fitted on the tub
    bool LV2votiSees = false;    // the key is in the door
    bool LV2pump = false;        // the pump has been taken
    bool LV2pumbatud = false;    // the pump has been used on the pump spot
    bool LV2item1 = false;       // the key has been taken
    bool LV2item2 = false;       // the tap handle has been taken
    bool LV2item3 = false;       // the tool has been taken
    bool LV2item4 = false;       // item 4 has been taken
    bool LV2k1 = false;          // screw 1 of the screw plate is out
    bool LV2k2 = false;          // screw 2 is out
    bool LV2k3 = false;          // screw 3 is out
    bool LV2k4 = false;          // screw 4 is out
    bool LV2vetsuKaas = false;   // the screw plate's cover is off
    bool LV2plaatMaas = false;   // the plate has been moved
    bool LV2vesiVannis = false;  // the tub has been filled
};

// Level 2: the cabinet, the pump spot, the screw plate, the floor plate, the tub and the exit door.
class Level02 final : public Level, public Level02Flags {
public:
    explicit Level02(GameTimeline& game);

    void resetFlags() override { resetTo<Level02Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    // An item fitted once: only while its slot is lit and `done` is still false.
    void fit(int slot, bool& done, const Sounds& sounds, const char* label);

    void LV2fr4_fnc2();
    void LV2fr5_fnc();
    void LV2fr6_fnc();
    void LV2fr8_fnc();
    void LV2fr10_fnc();
    void LV2fr18_fnc();

    // The scene restores: the pump spot pumped out once the pump has been used on it; the
    // plate's screws already out.
    void kontraCH9();
    void LV2puhhCH14();
    mechanisms::ScrewPlate::Config screwPlate();

    mechanisms::ScrewPlate plate_;
};

}  // namespace game

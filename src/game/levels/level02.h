#pragma once
// Level 2's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 2's flags, each initialised to its start value.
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

// Level 2: the cabinet, the pump, the screw plate, the tub and the exit door.
class Level02 final : public Level, public Level02Flags {
public:
    explicit Level02(GameTimeline& game) : Level(game, 2) {}

    void resetFlags() override { resetTo<Level02Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

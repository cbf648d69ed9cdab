#pragma once
// Level 9's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 9's flags, each initialised to its start value.
struct Level09Flags {
    bool LV9item1 = false;        // the key has been taken
    bool LV9item2 = false;        // the record has been taken
    bool LV9item3 = false;        // the screwdriver has been taken
    bool LV9item4 = false;        // note 4 has been taken
    bool LV9item5 = false;        // note 5 has been taken
    bool LV9karpLahti = false;    // the box's code is solved
    bool LV9kast = false;         // the screw plate is off
    bool LV9k1 = false;           // screw 1 is out
    bool LV9k2 = false;           // screw 2 is out
    bool LV9k3 = false;           // screw 3 is out
    bool LV9k4 = false;           // screw 4 is out
    bool LV9vinylPaigas = false;  // the record is on the record player
    bool LV9raamat = false;       // the book has been moved aside
    bool LV9uusVaartus = false;   // the box is shown open: the back buttons pick hub view 2
};

// Level 9: the box with its code and screw plate, the hiding place, the record player and the seven dials.
class Level09 final : public Level, public Level09Flags {
public:
    explicit Level09(GameTimeline& game) : Level(game, 9) {}

    void resetFlags() override { resetTo<Level09Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

#pragma once
// Level 5's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 5's flags, each initialised to its start value.
struct Level05Flags {
    bool LV5item1 = false;          // the door key has been taken from the solved panel
    bool LV5item2 = false;          // the wine has been taken from behind the brick
    bool LV5item3 = false;          // the diamond has been taken
    bool LV5item4 = false;          // the torch has been taken
    bool LV5item5 = false;          // the chest key has been taken from the pouring place
    bool LV5chestAvatud = false;    // the chest has been opened
    bool LV5teemantPaigas = false;  // the diamond is in its socket
    bool LV5tellisEest = false;     // the brick has been taken out of the wall
    bool LV5valatud = false;        // the wine has been poured
    bool LV5polenud = false;        // the lit torch has burnt the burn spot
    bool LV5lahendatud = false;     // the chest's dial lock is solved
};

// Level 5: the chest with its dial lock, the brick, the wine, the diamond and the torch.
class Level05 final : public Level, public Level05Flags {
public:
    explicit Level05(GameTimeline& game) : Level(game, 5) {}

    void resetFlags() override { resetTo<Level05Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

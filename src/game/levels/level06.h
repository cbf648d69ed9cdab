#pragma once
// Level 6's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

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
    explicit Level06(GameTimeline& game) : Level(game, 6) {}

    void resetFlags() override { resetTo<Level06Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

#pragma once
// Level 11's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 11's flags, each initialised to its start value.
struct Level11Flags {
    bool LV11item1 = false;    // the pick has been taken
    bool LV11item2 = false;    // item 2 has been taken
    bool LV11item3 = false;    // item 3 has been taken
    bool LV11item4 = false;    // item 4 has been taken
    bool LV11item5 = false;    // paper half 1 has been taken
    bool LV11item5_2 = false;  // paper half 2 has been taken
    bool LV11item6 = false;    // the box key has been taken
    bool LV11item8 = false;    // the box has been taken
    bool LV11item9 = false;    // the door key has been taken
    bool LV11maal = false;     // the tile painting is solved
    bool LV11asukas = false;   // the narrow painting stands moved aside
    bool LV11valgus = false;   // the back room is lit
    bool LV11head = false;     // the four-position dials are solved
};

// Level 11: the tile painting, the narrow painting, the back room, the code cabinet and the dials.
class Level11 final : public Level, public Level11Flags {
public:
    explicit Level11(GameTimeline& game) : Level(game, 11) {}

    void resetFlags() override { resetTo<Level11Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

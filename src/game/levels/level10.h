#pragma once
// Level 10's unit: its flags and, on the scene machinery, its scenes.
#include <string>

#include "game/levels/level.h"

namespace game {

// Level 10's flags, each initialised to its start value.
struct Level10Flags {
    bool LV10item1 = false;    // the key has been taken
    bool LV10item2 = false;    // the pick has been taken
    bool LV10item3 = false;    // the Horus statue has been taken
    bool LV10item4 = false;    // item 4 has been taken
    bool LV10item5 = false;    // the Anubis statue has been taken
    bool LV10item6 = false;    // item 6 has been taken
    bool LV10item7 = false;    // item 7 has been taken
    bool LV10horus = false;    // the Horus statue stands in its place
    bool LV10anubis = false;   // the Anubis statue stands in its place
    bool LV10tellis = false;   // the brick is broken
    bool LV10maasAuk = false;  // the posts are solved and the hole is open
    bool LV10sarko = false;    // the sarcophagus is open
    double LV10silm = 1;       // the eye clip's saved frame
};

// Level 10: the two statues, the brick, the posts, the eye and the tap-order tiles.
class Level10 final : public Level, public Level10Flags {
public:
    explicit Level10(GameTimeline& game) : Level(game, 10) {}

    void resetFlags() override { resetTo<Level10Flags>(*this); }

    // The tiles tapped so far; emptied on each visit of the tiles, so neither the start-up nor the
    // install sets it.
    std::string LV10stringCH21;

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

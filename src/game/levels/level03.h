#pragma once
// Level 3's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 3's flags, each initialised to its start value.
struct Level03Flags {
    bool LV3klaasKatki = false;  // the cabinet glass is broken
    bool LV3item1 = false;       // the key has been taken
    bool LV3item2 = false;       // item 2 has been taken
    bool LV3item3 = false;       // item 3 has been taken
    bool LV3item4 = false;       // item 4 has been taken
    bool LV3item5 = false;       // item 5 has been taken
    bool LV3puhastatud = false;  // the dirt has been rubbed off
    bool LV3arvutiKood = false;  // the computer's code has been accepted
    bool LV3kastiKood = false;   // the box's code has been accepted
    bool erased = false;         // the erase-to-reveal is done
};

// Level 3: the cabinet glass, the dirt over the clue, the computer's and the box's code panels.
class Level03 final : public Level, public Level03Flags {
public:
    explicit Level03(GameTimeline& game) : Level(game, 3) {}

    void resetFlags() override { resetTo<Level03Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

#pragma once
// Level 1's unit: its flags and, on the scene machinery, its scenes.
#include <string>

#include "game/levels/level.h"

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
    explicit Level01(GameTimeline& game) : Level(game, 1) {}

    void resetFlags() override { resetTo<Level01Flags>(*this); }

    // The keypad's entry; emptied on each visit of the safe, so no install resets it.
    std::string vastus;

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

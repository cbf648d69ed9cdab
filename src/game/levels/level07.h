#pragma once
// Level 7's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 7's flags, each initialised to its start value.
struct Level07Flags {
    bool LV7item1 = false;   // the key has been taken from the box
    bool LV7item2 = false;   // the handle has been taken
    bool LV7item3 = false;   // slot 3's item has been taken
    bool LV7item5 = false;   // slot 5's item has been taken
    bool LV7link = false;    // the handle is fitted to the cupboard
    bool LV7tekike = false;  // the vase has given slot 4's item; the box's dial lock opens only then
};

// Level 7: the vase, the box's dial lock and the cupboard's handle.
class Level07 final : public Level, public Level07Flags {
public:
    explicit Level07(GameTimeline& game) : Level(game, 7) {}

    void resetFlags() override { resetTo<Level07Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

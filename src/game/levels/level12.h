#pragma once
// Level 12's unit: its flags and, on the scene machinery, its scenes.
#include "game/levels/level.h"

namespace game {

// Level 12's flags, each initialised to its start value.
struct Level12Flags {
    bool LV12item2 = false;       // the crown has been taken
    bool LV12item3 = false;       // slot 3's item has been taken
    bool LV12item4 = false;       // the green piece has been taken at the door
    bool LV12item5 = false;       // the box key has been taken from the cupboard
    bool LV12item6 = false;       // the blue piece has been taken from the box
    bool LV12item7 = false;       // the yellow piece has been taken
    bool LV12item8 = false;       // the rag has been taken
    bool LV12item10 = false;      // the red piece has been taken
    bool LV12item11 = false;      // the key has been taken from the crown
    bool LV12kroon = false;       // the crown stands in its place
    bool LV12rohOK = false;       // the green piece sits in its socket
    bool LV12sinOK = false;       // the blue piece sits in its socket
    bool LV12kolOK = false;       // the yellow piece sits in its socket
    bool LV12punOK = false;       // the red piece sits in its socket
    bool LV12allOK = false;       // all four sockets are filled
    bool LV12lights = false;      // the lights puzzle is solved
    bool LV12karp = false;        // the box has been unlocked
    bool LV12pann = false;        // the marks puzzle is solved
    bool LV12puhastatud = false;  // rubbing of the dirt has begun
    bool LV12erased = false;      // the dirt is fully erased
    bool LV12koos = false;        // the dial lock is solved
};

// Level 12: the crown and its four pieces, the lights, the marks, the dirt and the dial lock.
class Level12 final : public Level, public Level12Flags {
public:
    explicit Level12(GameTimeline& game) : Level(game, 12) {}

    void resetFlags() override { resetTo<Level12Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

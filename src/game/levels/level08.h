#pragma once
// Level 8's unit: its flags and, on the scene machinery, its scenes.
#include <string>

#include "game/levels/level.h"

namespace game {

// Level 8's flags, each initialised to its start value.
struct Level08Flags {
    bool LV8item1 = false;     // the key has been picked up
    bool LV8item2 = false;     // the remote has been picked up
    bool LV8item3 = false;     // slot 3's item has been picked up
    bool LV8item4 = false;     // slot 4's item has been picked up
    bool LV8lamp = false;      // the lamp holds slot 3's item
    bool LV8akva = false;      // the aquarium is broken
    bool LV8maal = false;      // the tile picture is solved
    bool LV8maal2 = false;     // the picture is solved and its close-up not shown since
    bool LV8onoff = false;     // the television is on
    double LV8tvnumber1 = 0;   // the television's first digit
    double LV8tvnumber2 = 0;   // its second digit
    double LV8tvnumber3 = 0;   // its third digit
    double LV8misVolume = 63;  // the volume remote's value, 0 to 100
};

// Level 8: the lamp, the television, the volume remote, the aquarium and the tile picture.
class Level08 final : public Level, public Level08Flags {
public:
    explicit Level08(GameTimeline& game) : Level(game, 8) {}

    void resetFlags() override { resetTo<Level08Flags>(*this); }

    // The keypad's entry; emptied on each visit of the keypad, so neither the start-up nor the
    // install sets it.
    std::string LV8vastus;

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

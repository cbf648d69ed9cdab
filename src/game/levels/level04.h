#pragma once
// Level 4's unit: its flags and, on the scene machinery, its scenes.
#include <memory>

#include "game/levels/level.h"
#include "runtime/sound.h"

namespace game {

// Level 4's flags, each initialised to its start value.
struct Level04Flags {
    bool LV4item1 = false;        // the key has been taken from the lit compartment
    bool LV4item2 = false;        // the matches have been taken
    bool LV4item3 = false;        // slot 3's item has been taken from the ashes
    bool LV4item4 = false;        // slot 4's item has been taken
    bool LV4item5 = false;        // the glass has been taken from the cabinet
    bool LV4vesiKlaas = false;    // the glass has been filled at the water
    bool LV4kustutatud = false;   // the fire has been put out
    bool LV4lukkAvatud = false;   // the lock has been opened
    bool LV4valgustatud = false;  // the compartment has been lit
};

// Level 4: the water, the fire, the lock and the compartment lit by the torch.
class Level04 final : public Level, public Level04Flags {
public:
    explicit Level04(GameTimeline& game) : Level(game, 4) {}

    void resetFlags() override { resetTo<Level04Flags>(*this); }
    // The start-up script also gives the fire loop a fresh channel; the install does not.
    void setStartValues() override;

    // The channel of the fire loop, the one effect that does not play on the effect channel.
    std::shared_ptr<rt::SoundChannel> myFXChanLV4 = rt::SoundChannel::silent();

protected:
    void registerFlags(MemberRegistry& registry) override;
};

}  // namespace game

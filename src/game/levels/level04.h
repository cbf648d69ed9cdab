#pragma once
// Level 4's unit: the fourth room. The matches and the stick, joined into a burning torch, light
// the compartment behind the lock; the glass from the cabinet, filled at the water, puts out the
// fire, in whose ashes lies the small key of that lock; the compartment holds the door key. Two
// hub views (the second once the stick is taken), the door-open view and fifteen close-ups. Hub
// view 1 also carries the rate suggestion overlay until it is answered in the run.
#include <memory>
#include <vector>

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
    explicit Level04(GameTimeline& game);

    void resetFlags() override { resetTo<Level04Flags>(*this); }
    // The start-up script also gives the fire loop a fresh channel; the install does not.
    void setStartValues() override;

    // The channel of the fire loop, the one effect that does not play on the effect channel.
    std::shared_ptr<rt::SoundChannel> myFXChanLV4 = rt::SoundChannel::silent();

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    // The hub views' restores: the fire seen from the room, and the matches once taken.
    void LV4checkCH1();
    void LV4checkCH2();
    // The fire close-up's restore: the loop while it burns, else the ashes.
    void LV4checkCH18();
    void stopFireLoop();

    void LV4tikud_fnc();
    void sammLV4();
    void LV4fr6_fnc();
    void LV4fr7_fnc();
    void LV4fr8_fnc();
    void LV4fr11_fnc();
    void LV4tuli_fnc();

    // The rate suggestion overlay of hub view 1.
    void soovituslik();
    void continueGame_fnc();
    void rateButton_fnc();
    void overlayAnswered();
    void addOverlayTap(const char* path, const char* handler, void (Level04::*fn)());
    void removeOverlayTap(const char* path, const char* handler);

    // The compartment: scene 7 shut, scenes 8 (dark), 9 (lit, the key inside) and 10 (empty) open.
    TogglePair compartment_{Fx::openChest};
};

}  // namespace game

#pragma once
// Level 8's unit: the eighth room. The bulb in the lamp lets the television's code panel take its
// code; the solved tile picture opens the way to a safe whose keypad counts only while the
// television is on; the safe holds the remote, which with the battery becomes the volume remote,
// and turning it up past 99 breaks the aquarium, which frees the door key. Three hub views, the
// door-open view and eighteen close-ups.
#include <string>
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"
#include "game/mechanisms/keypad_lock.h"
#include "game/mechanisms/tile_picture.h"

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
    explicit Level08(GameTimeline& game);

    void resetFlags() override { resetTo<Level08Flags>(*this); }

    // The keypad's entry; emptied on each visit of the keypad, so neither the start-up nor the
    // install sets it.
    std::string LV8vastus;

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    // The hub restore of scenes 1 to 4: the painting and the big screen as the puzzles left them.
    void LV8checkCH1();
    void LV8fr5_fnc();
    void LV8fr20_fnc();

    // The volume remote over the inventory bar.
    bool LV8openPult();
    void LV8pultNupp_fnc();
    void LV8volMin_fnc();
    void LV8volPlus_fnc();
    void LV8close_pult();
    void breakTheAquarium();
    void showVolume();
    void hidePult();

    // The television (scene 14), the picture (scene 17), the safe and the painting (scene 22).
    void setUpTelevision();
    void LV8checkCH14();
    void showNumber(int dial, double number);
    mechanisms::CodePanel::Config televisionPanel();
    mechanisms::DialLock::Config televisionLock();
    mechanisms::TilePicture::Config tilePicture();
    void setUpPicture();
    void setUpSafe();
    void LV8checkCH22();
    void LV8maalike_fnc();
    mechanisms::KeypadLock::Config safeLock();

    mechanisms::CodePanel panel_;
    mechanisms::DialLock television_;
    mechanisms::TilePicture picture_;
    mechanisms::KeypadLock keypad_;
};

}  // namespace game

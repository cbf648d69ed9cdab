#pragma once
// Level 11's unit: the densest room. Item 4 soaks item 2, which with item 3 (behind the tile
// painting) makes the torch, lit at the fire; the pick clears the passage; the lit torch lights the
// back room, a sub-hub with the box and the code cabinet; the two paper halves join and open the
// four-position dials' compartment with the box key; the box key unlocks the box, which opens the
// cabinet's code; the cabinet holds the door key. The box is worked in its slot: examined, its lid
// opened and shut by a tap inside the lid's rectangle, put away by a tap outside it.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"
#include "game/mechanisms/tile_picture.h"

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

class Level11 final : public Level, public Level11Flags {
public:
    explicit Level11(GameTimeline& game);

    void resetFlags() override { resetTo<Level11Flags>(*this); }

    // Where a tap on the examined, unlocked box works its lid, in stage points (strictly inside).
    static constexpr double kLidLeft = 195, kLidTop = 50, kLidRight = 510, kLidBottom = 350;

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();
    // The hub view that item 4 picks.
    Target hub() const;

    // The scene restores.
    void LV11checkCH1();
    void LV11checkCH2();
    void LV11checkCH5();
    void LV11checkCH6();
    void LV11checkCH15();
    void LV11checkCH20();
    void LV11checkCH23();

    // The two item combinations, each made from either of its slots and ending alike.
    bool soakReady(int tapped) const;
    bool torchReady(int tapped) const;
    void soak();
    void makeTorch();
    std::vector<SlotRow> slot2Rows();
    std::vector<SlotRow> slot5Rows();

    void LV11fr5_fnc();
    void takePaperHalf(const char* clip, int otherHalf, int alone, bool& itemFlag);
    void LV11fr16_fnc();
    void LV11fr7_fnc();
    void LV11fr9_fnc();
    void LV11fr21_fnc();
    void lightTheTorch();
    // The narrow painting of scenes 5 and 6, moved between its two places.
    void placeNarrowPainting(const char* clip);
    void slideNarrowPainting(const char* clip);

    mechanisms::TilePicture::Config tilePicture();
    mechanisms::CodePanel::Config cabinetPanel();
    mechanisms::DialLock::Config cabinetLock();
    mechanisms::DialLock::Config compartmentLock();

    mechanisms::TilePicture tiles_;
    mechanisms::CodePanel cabinetPanel_;
    mechanisms::DialLock cabinet_;
    mechanisms::DialLock compartment_;
};

}  // namespace game

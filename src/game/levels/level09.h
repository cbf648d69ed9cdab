#pragma once
// Level 9's unit: the ninth room. The record from the hiding place, put on the record player,
// uncovers note 4; the book moved aside uncovers note 5. With both notes taken the seven-dial lock
// opens on the code they give and holds the screwdriver. The box opens on its three-dial code;
// the screwdriver takes the four screws out of the plate inside, and under it lies the key to the
// exit door. Two hub views (the box closed and open), the door-open view and eighteen close-ups.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"
#include "game/mechanisms/screw_plate.h"

namespace game {

// Level 9's flags, each initialised to its start value.
struct Level09Flags {
    bool LV9item1 = false;        // the key has been taken
    bool LV9item2 = false;        // the record has been taken
    bool LV9item3 = false;        // the screwdriver has been taken
    bool LV9item4 = false;        // note 4 has been taken
    bool LV9item5 = false;        // note 5 has been taken
    bool LV9karpLahti = false;    // the box's code is solved
    bool LV9kast = false;         // the screw plate is off
    bool LV9k1 = false;           // screw 1 is out
    bool LV9k2 = false;           // screw 2 is out
    bool LV9k3 = false;           // screw 3 is out
    bool LV9k4 = false;           // screw 4 is out
    bool LV9vinylPaigas = false;  // the record is on the record player
    bool LV9raamat = false;       // the book has been moved aside
    bool LV9uusVaartus = false;   // the box is shown open: the back buttons pick hub view 2
};

// Level 9: the box with its code and screw plate, the hiding place, the record player, the book
// and the seven dials.
class Level09 final : public Level, public Level09Flags {
public:
    explicit Level09(GameTimeline& game);

    void resetFlags() override { resetTo<Level09Flags>(*this); }

    // The answer frames of the box's three dials (10 frames) and of the lock's seven (11 frames).
    static constexpr int kBoxAnswer[] = {10, 6, 2};
    static constexpr int kLockAnswer[] = {7, 3, 10, 5, 9, 2, 6};

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();
    // The three close-box hotspots: the room shows the box closed again from then on.
    void closeBox();

    // The scene restores.
    void LV9checkCH1();
    void LV9checkCH2();
    void LV9checkCH5();
    void LV9checkCH18();
    void LV9checkCH20();
    // A taken note: hidden and out of reach.
    void hideNote(const char* note);

    void LV9fr3_fnc2();
    void LV9yos_2();
    void LV9fr13_fnc();
    void LV9fr15_fnc();
    void LV9fr17_fnc();
    void LV9fr19_fnc();
    void LV9ese4_fnc();
    void LV9ese5_fnc();

    // The box's code panel on scene 4, the seven dials on scene 12 (each a panel over a dial lock,
    // with mirrors), and the screw plate on scene 5.
    void setUpBox();
    void setUpLock();
    mechanisms::CodePanel::Config codePanel(const char* closeHandler, const char* openerHandler = "");
    mechanisms::DialLock::Config boxLock();
    mechanisms::DialLock::Config sevenDials();
    mechanisms::ScrewPlate::Config screwPlate();

    TogglePair hatch_{Fx::liiguta_midagi};
    mechanisms::CodePanel boxPanel_;
    mechanisms::DialLock boxLock_;
    mechanisms::ScrewPlate plate_;
    mechanisms::CodePanel lockPanel_;
    mechanisms::DialLock lock_;
};

}  // namespace game

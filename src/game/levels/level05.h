#pragma once
// Level 5's unit: the fifth room. Two chains meet at the chest: the torch, lit at the fire, burns
// the spot that gives the chest's dial code; the diamond opens the wall, whose wine, poured out,
// leaves the chest key behind. The chest's solved dial lock holds the door key. Three hub views
// (the chest shut, the chest open, the door open) and seventeen close-ups.
#include <string_view>
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/dial_lock.h"

namespace game {

// Level 5's flags, each initialised to its start value.
struct Level05Flags {
    bool LV5item1 = false;          // the door key has been taken from the solved panel
    bool LV5item2 = false;          // the wine has been taken from behind the brick
    bool LV5item3 = false;          // the diamond has been taken
    bool LV5item4 = false;          // the torch has been taken
    bool LV5item5 = false;          // the chest key has been taken from the pouring place
    bool LV5chestAvatud = false;    // the chest has been opened
    bool LV5teemantPaigas = false;  // the diamond is in its socket
    bool LV5tellisEest = false;     // the brick has been taken out of the wall
    bool LV5valatud = false;        // the wine has been poured
    bool LV5polenud = false;        // the lit torch has burnt the burn spot
    bool LV5lahendatud = false;     // the chest's dial lock is solved
};

// Level 5: the chest with its dial lock, the burn spot, the pouring place, the wall with the brick
// and the door.
class Level05 final : public Level, public Level05Flags {
public:
    explicit Level05(GameTimeline& game);

    void resetFlags() override { resetTo<Level05Flags>(*this); }

    // The pouring clip's frames: the pour runs from the first to the second by itself and stops
    // there, on the chest key; the third shows the place once the key is taken.
    static constexpr int kPourStart = 2;
    static constexpr int kPoured = 40;
    static constexpr int kKeyTaken = 41;

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    // The restores.
    void showPour(std::string_view clip);
    void LV5checkCH1();
    void LV5checkCH2();
    void LV5checkCH3();
    void LV5checkCH13();
    void LV5checkH5();

    void LV5fr4_fnc();
    void LV5fr6_fnc();
    void LV5tuld_fnc();
    void LV5valamine_fnc();
    void LV5fr14_fnc();
    void LV5fr15_fnc();
    void LV5fr16_fnc();
    void LV5fr19_fnc();
    void LV5pSolved_fnc();

    // The chest's dial lock, on scene 5, and what its checker LV5kass does once solved.
    mechanisms::DialLock::Config chestLock();
    void setUpChest();
    void LV5kass();
    void showPanel(int frame);
    void hideDials();

    mechanisms::DialLock dials_;
};

}  // namespace game

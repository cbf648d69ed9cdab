#pragma once
// Level 12's unit: the last room. The crown, put on its place, takes four pieces (green, blue,
// yellow, red) and then shows the key to the exit door. The red piece lies behind a dial lock that
// the rag's rubbing of the dirt opens, the blue one in a box that the box key from the lights'
// cupboard unlocks, the yellow one behind three marks, and the green one is what slot 3's item
// becomes at the door. Two hub views (before and after the crown is placed), the door-open view
// and twenty close-ups; the exit leads to the end screen.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/dial_lock.h"
#include "game/mechanisms/erase_to_reveal.h"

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

class Level12 final : public Level, public Level12Flags {
public:
    explicit Level12(GameTimeline& game);

    void resetFlags() override { resetTo<Level12Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    void LV12lapp_fnc();
    void LV12fr13_fnc();
    void LV12fr14_fnc();
    void LV12fr17_fnc();
    // The box and its shutting.
    void LV12fr7_fnc();
    void shutTheBox();
    // The restores of the dirt and the rag; the dial lock and the red piece; the lights and the
    // box key; the crown and its key.
    void LV12checkCH6();
    void LV12checkCH10();
    void LV12checkCH12();
    void LV12pls();
    void LV12checkCH16();
    void LV12hall_fnc();
    void setUpCrown();
    void LV12checkCH18();
    void LV12cro_fnc();
    void LV12voti_fnc();
    // The lock's answer shown on these dials (its own, or the copies of the solved marks); a
    // solved lock's restore also puts its own out of reach.
    void showAnswer(const mechanisms::DialLock& lock, const mechanisms::DialLock::Placement& dials);
    void showSolved(const mechanisms::DialLock& lock, const mechanisms::DialLock::Placement& dials);

    mechanisms::EraseToReveal::Config dirt();
    mechanisms::DialLock::Config dialsLock();
    mechanisms::DialLock::Config lightsLock();
    mechanisms::DialLock::Config marksLock();

    mechanisms::EraseToReveal eraser_;
    mechanisms::DialLock dialLock_;
    mechanisms::DialLock lights_;
    mechanisms::DialLock marks_;
};

}  // namespace game

#pragma once
// Level 3's unit: the third room. Two pairs of items combine: the hammer head and its handle into
// a hammer that breaks the cabinet glass, the cleaner from the cabinet and a rag into a soaked rag
// that rubs the dirt off the wall's clue. The clue unlocks the computer, whose screen gives the
// box's code; the box holds the key to the exit door. Four hub views, the door-open view and
// eleven close-ups.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"
#include "game/mechanisms/erase_to_reveal.h"

namespace game {

// Level 3's flags, each initialised to its start value, in the order the install resets them.
struct Level03Flags {
    bool LV3klaasKatki = false;  // the cabinet glass is broken
    bool LV3item1 = false;       // the key has been taken
    bool LV3item2 = false;       // item 2 has been taken
    bool LV3item3 = false;       // item 3 has been taken
    bool LV3item4 = false;       // item 4 has been taken
    bool LV3item5 = false;       // item 5 has been taken
    bool LV3puhastatud = false;  // the dirt has been rubbed off
    bool LV3arvutiKood = false;  // the computer's code has been accepted
    bool LV3kastiKood = false;   // the box's code has been accepted
    bool erased = false;         // the erase-to-reveal is done
};

// Level 3: the cabinet glass, the dirt over the clue, the computer's and the box's code panels.
class Level03 final : public Level, public Level03Flags {
public:
    explicit Level03(GameTimeline& game);

    void resetFlags() override { resetTo<Level03Flags>(*this); }

    // The codes as the player reads them; dial frame f shows the digit f - 1.
    static constexpr int kComputerCode[] = {4, 3, 1, 7};
    static constexpr int kBoxCode[] = {6, 0, 6, 1};

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    void LV3fr13_fnc();
    void LV3fr6_fnc();
    void LV3fr8_fnc();
    void LV3fr11_fnc();
    void voti3_fnc();

    // The scene restores.
    void LV3lajata();
    void LV3lajata2();
    void LV3lajataCH8();
    void gggg();
    void vaatameCH9();
    void LV3checkH16();

    void setUpComputer();
    void setUpBox();
    mechanisms::CodePanel::Config computerPanel();
    mechanisms::CodePanel::Config boxPanel();
    mechanisms::DialLock::Config computerLock();
    mechanisms::DialLock::Config boxLock();
    mechanisms::EraseToReveal::Config dirt();

    mechanisms::CodePanel computerPanel_;
    mechanisms::DialLock computerLock_;
    mechanisms::CodePanel boxPanel_;
    mechanisms::DialLock boxLock_;
    mechanisms::EraseToReveal eraser_;
};

}  // namespace game

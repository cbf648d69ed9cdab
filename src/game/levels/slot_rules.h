#pragma once
// What a level says about each of its five inventory slots: in which states the slot can be
// selected, with which sounds, and the branches its handler tries first (an item combination, the
// level's own branches, an examined view). The rules are the same in every level; only these
// answers differ.
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/levels/sounds.h"

namespace rt {
class Event;
}

namespace game {

// The slot states in which a slot can be selected.
class Selectable {
public:
    // Any state above 1 (empty) but 4 (used).
    static Selectable ruleA();
    // The first item held (2) only.
    static Selectable ruleB();
    // Exactly the states listed.
    static Selectable states(std::initializer_list<int> list);
    // None: every tap of the slot is its other branches'.
    static Selectable none();

    bool contains(int state) const { return test_(state); }

private:
    explicit Selectable(std::function<bool(int)> test) : test_(std::move(test)) {}
    std::function<bool(int)> test_;
};

// Two held items joined: a tap on this slot (A) while the partner B is selected puts the combined
// item into A and uses up B. After it no slot is lit.
struct Combination {
    int partner;
    // What B must hold besides being lit; none asks only that it is lit.
    std::optional<int> partnerState = 2;
    int held = 2;      // A's state for the tap to combine
    int combined = 3;  // A's state afterwards
    int used = 4;      // B's state afterwards
};

// The held item shown enlarged: selecting the slot in the held state H switches it to the
// examined state H + 1 (lit), and the next tap switches it back (unlit), lit or not.
struct ExaminedView {
    int held = 2;
    // A further condition for opening (another examined slot not open).
    std::function<bool()> gate = {};
    Sounds openSounds = Fx::valikItem;
    Sounds returnSounds = Fx::valikItemBC;
};

class Inventory;

// What a row of a slot handler's table sees of a tap: the bar's states and highlights, and where
// on the stage the tap landed.
class SlotTap {
public:
    SlotTap(const Inventory& bar, int slot, double stageX, double stageY)
        : bar_(bar), slot_(slot), stageX_(stageX), stageY_(stageY) {}

    int slot() const { return slot_; }
    int state(int slot) const;
    bool lit(int slot) const;
    // The tapped slot's state and highlight.
    int state() const { return state(slot_); }
    bool lit() const { return lit(slot_); }
    bool stateIn(std::initializer_list<int> states) const;
    // The tap's stage position strictly inside the rectangle.
    bool inside(double left, double top, double right, double bottom) const {
        return stageX_ > left && stageX_ < right && stageY_ > top && stageY_ < bottom;
    }

private:
    const Inventory& bar_;
    int slot_;
    double stageX_;
    double stageY_;
};

// One row of a slot handler written as a table: its condition and its result.
struct SlotRow {
    std::function<bool(const SlotTap&)> when;
    std::function<void()> then;
};

struct SlotRule {
    Selectable selectable = Selectable::ruleA();
    // A further condition for selecting (not for deselecting).
    std::function<bool()> selectGate = {};
    Sounds selectSounds = Fx::valikItem;
    Sounds deselectSounds = Fx::valikItemBC;
    std::optional<Combination> combination = {};
    // The level's own branches, tried after the combination: true when one of them took the tap.
    std::function<bool(rt::Event&)> own = {};
    std::optional<ExaminedView> examined = {};
    // A handler given as an ordered table: when there are rows they are the whole handler (the
    // branches above are not tried); the first row whose condition holds runs, and a tap that meets
    // none does nothing and plays nothing.
    std::vector<SlotRow> rows = {};
};

}  // namespace game

#pragma once
// A level's inventory bar: its five slots `LVnasi1`..`LVnasi5`, whose frame is the slot state
// (1 empty), each with its highlight `LVnvalgusK` (frame 1 off, 2 lit), and the effect layer
// `LVnkogum` that receives the pick-up sparkles. The bar stands on every frame of its level, so it
// keeps its state across the level's scenes and is there anew, empty, on each entry; nothing
// here resets it. The slot handlers `LVninvK` follow the level's slot rules.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/levels/slot_rules.h"
#include "runtime/display.h"

namespace rt {
class InstanceUses;
}

namespace game {

class SceneListeners;

class Inventory {
public:
    static constexpr int kSlots = 5;

    // How the bar reaches the game: the timeline it stands on, the effect sounds, and where the
    // sparkle made last is kept (`effektne`).
    struct Game {
        rt::Container& timeline;
        std::function<void(Fx, int loops)> play;
        std::function<void(std::shared_ptr<rt::MovieClip>)> keepSparkle;
    };

    Inventory(Game game, int level);

    // Every slot follows rule A with the usual sounds until the level gives its rules.
    void setRule(int slot, SlotRule rule);

    std::string slotName(int slot) const;       // "LV1asi1"
    std::string highlightPath(int slot) const;  // "LV1asi1.LV1valgus1"
    std::string handlerName(int slot) const;    // "LV1inv1"
    std::string layerName() const;              // "LV1kogum"

    // The slot and its highlight, looked up on the current frame (null when absent).
    rt::MovieClip* findSlot(int slot) const;
    rt::MovieClip* findHighlight(int slot) const;

    int state(int slot) const;
    bool lit(int slot) const;
    // Lit and in that state: the test of an item use.
    bool selected(int slot, int inState) const { return lit(slot) && state(slot) == inState; }
    void setState(int slot, int state);
    void setLit(int slot, bool on);

    // The select sounds, the slot lit and the other four put out.
    void select(int slot);
    // Selecting while another slot keeps its highlight as it is (level 11's box key beside the
    // examined box: the one case of two lit slots).
    void selectBeside(int slot, int leftLit);
    void putOutAll();
    // The deselect sounds, the slot put out.
    void deselect(int slot);
    // An item use: the slot to its used state, put out.
    void use(int slot, int usedState = 4);
    // A new sparkle at the slot's position on the effect layer; it is never removed.
    void sparkleAt(int slot);
    // Item pick-up: the sparkle, the item flag, the sound, the slot into the item's state.
    void pickUp(int slot, int state, bool& itemFlag, Fx sound = Fx::collectItem);

    // The slot handler `LVninvK`.
    void tap(int slot, rt::Event& event);

    // The five slot handlers (level install); the uninstall takes them off with the rest of the
    // level's listeners.
    void addHandlers(SceneListeners& listeners, const void* owner);
    // The bar over the level's frames, for the start-up check.
    void declareUses(rt::InstanceUses& uses, int firstFrame, int lastFrame) const;

private:
    bool combine(int slot, const Combination& c);
    bool examine(int slot, const ExaminedView& v);
    void play(const Sounds& sounds) const;
    rt::MovieClip& slotClip(int slot) const;
    rt::MovieClip& highlightClip(int slot) const;
    const SlotRule& rule(int slot) const;

    Game game_;
    std::string prefix_;
    std::array<SlotRule, kSlots> rules_;
};

}  // namespace game

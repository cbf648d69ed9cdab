/*
 * Runs a level's five-slot inventory bar. The state is not stored here: a slot's frame is its item
 * state and its highlight's frame tells whether it is selected, so each question and change goes
 * to the clips on the current frame. A tap looks up the slot's rule, which either lists its own
 * rows or passes through combining, a level's own step, examining and plain selecting, in that
 * order. Levels also call the bar directly to pick up and use items.
 */
#include "game/levels/inventory.h"

#include <algorithm>

#include "game/scene_listeners.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// kEmpty and kUsed are frames of the slot clip, kOff and kLit frames of its highlight; the equal
// values of kEmpty and kOff are unrelated.
constexpr int kEmpty = 1;
constexpr int kUsed = 4;
constexpr int kOff = 1;
constexpr int kLit = 2;
constexpr const char* kSparkle = "siuh";
}  // namespace

// Accepts states such as 2, 3 and 5, but neither 1 (empty) nor 4 (used).
Selectable Selectable::ruleA() {
    return Selectable([](int s) { return s > kEmpty && s != kUsed; });
}

Selectable Selectable::ruleB() {
    return states({2});
}

// The list is copied into a vector because an initializer_list's storage does not outlast the
// call, while the predicate does.
Selectable Selectable::states(std::initializer_list<int> list) {
    return Selectable([set = std::vector<int>(list)](int s) { return std::find(set.begin(), set.end(), s) != set.end(); });
}

Selectable Selectable::none() {
    return Selectable([](int) { return false; });
}

Inventory::Inventory(Game game, int level) : game_(std::move(game)), prefix_("LV" + std::to_string(level)) {}

// Slots are numbered from 1; a slot of 0 or 6 makes at() throw std::out_of_range.
void Inventory::setRule(int slot, SlotRule rule) {
    rules_.at(static_cast<size_t>(slot - 1)) = std::move(rule);
}

const SlotRule& Inventory::rule(int slot) const {
    return rules_.at(static_cast<size_t>(slot - 1));
}

std::string Inventory::slotName(int slot) const {
    return prefix_ + "asi" + std::to_string(slot);
}

std::string Inventory::highlightPath(int slot) const {
    return slotName(slot) + "." + prefix_ + "valgus" + std::to_string(slot);
}

std::string Inventory::handlerName(int slot) const {
    return prefix_ + "inv" + std::to_string(slot);
}

std::string Inventory::layerName() const {
    return prefix_ + "kogum";
}

rt::MovieClip* Inventory::findSlot(int slot) const {
    return dynamic_cast<rt::MovieClip*>(game_.timeline.find(slotName(slot)));
}

rt::MovieClip* Inventory::findHighlight(int slot) const {
    return dynamic_cast<rt::MovieClip*>(game_.timeline.find(highlightPath(slot)));
}

rt::MovieClip& Inventory::slotClip(int slot) const {
    return game_.timeline.get<rt::MovieClip>(slotName(slot));
}

rt::MovieClip& Inventory::highlightClip(int slot) const {
    return game_.timeline.get<rt::MovieClip>(highlightPath(slot));
}

int Inventory::state(int slot) const {
    return slotClip(slot).currentFrame();
}

bool Inventory::lit(int slot) const {
    return highlightClip(slot).currentFrame() == kLit;
}

void Inventory::setState(int slot, int state) {
    slotClip(slot).gotoAndStop(state);
}

void Inventory::setLit(int slot, bool on) {
    highlightClip(slot).gotoAndStop(on ? kLit : kOff);
}

void Inventory::play(const Sounds& sounds) const {
    for (const Effect& e : sounds.list) game_.play(e.fx, e.loops);
}

// Sets all five highlights, so whichever slot was lit before goes out without its deselect sounds.
void Inventory::select(int slot) {
    play(rule(slot).selectSounds);
    for (int k = 1; k <= kSlots; ++k) setLit(k, k == slot);
}

// With slot 3 and leftLit 2, slot 3 is lit, slots 1, 4 and 5 go out and slot 2 is not touched.
void Inventory::selectBeside(int slot, int leftLit) {
    play(rule(slot).selectSounds);
    for (int k = 1; k <= kSlots; ++k)
        if (k != leftLit) setLit(k, k == slot);
}

void Inventory::putOutAll() {
    for (int k = 1; k <= kSlots; ++k) setLit(k, false);
}

void Inventory::deselect(int slot) {
    play(rule(slot).deselectSounds);
    setLit(slot, false);
}

// The default used state, 4, is one that rule A refuses, so a spent item cannot be selected again
// under that rule.
void Inventory::use(int slot, int usedState) {
    setState(slot, usedState);
    setLit(slot, false);
}

void Inventory::sparkleAt(int slot) {
    auto& runtime = rt::Runtime::current();
    auto sparkle = rt::instantiateSymbol(runtime.stageData().symbol(kSparkle), kSparkle);
    const auto& at = slotClip(slot);
    // The position is copied without conversion, so the effect layer must share the slots'
    // coordinate origin and scale for the burst to land on the slot.
    sparkle->x = at.x;
    sparkle->y = at.y;
    // Art only: its burst lies over the slot, and a tap on the slot while it plays is the slot's.
    sparkle->mouseEnabled = false;
    sparkle->mouseChildren = false;
    game_.timeline.get<rt::MovieClip>(layerName()).addChild(sparkle);
    // Must come last, since the move leaves the local pointer empty.
    game_.keepSparkle(std::move(sparkle));
}

void Inventory::pickUp(int slot, int state, bool& itemFlag, Fx sound) {
    sparkleAt(slot);
    itemFlag = true;
    game_.play(sound, 1);
    setState(slot, state);
}

int SlotTap::state(int slot) const {
    return bar_.state(slot);
}

bool SlotTap::lit(int slot) const {
    return bar_.lit(slot);
}

bool SlotTap::stateIn(std::initializer_list<int> states) const {
    return std::find(states.begin(), states.end(), state()) != states.end();
}

void Inventory::tap(int slot, rt::Event& event) {
    const SlotRule& r = rule(slot);
    // A rule with rows is handled by them alone: when no row matches, the tap does nothing, and
    // the steps further down are not tried.
    if (!r.rows.empty()) {
        const SlotTap t(*this, slot, event.stageX, event.stageY);
        for (const SlotRow& row : r.rows)
            if (row.when(t)) {
                // Returning at once keeps later rows from being tested against the state this row
                // has just changed.
                row.then();
                return;
            }
        return;
    }
    // Each step that returns true ends the tap. Combining comes before selecting, because
    // otherwise a tap meant to join two items could just move the highlight.
    if (r.combination && combine(slot, *r.combination)) return;
    if (r.own && r.own(event)) return;
    if (r.examined && examine(slot, *r.examined)) return;
    if (!r.selectable.contains(state(slot))) return;
    if (!lit(slot)) {
        // The gate can refuse a selection but not a deselection.
        if (!r.selectGate || r.selectGate()) select(slot);
    } else {
        deselect(slot);
    }
}

// The checks come before the changes, so a false result leaves the bar as it was for the next
// step. For example, with partner 2 lit, used 4 and combined 3, tapping slot 5 in its held state
// sends slot 2 to state 4, unlit, and slot 5 to state 3.
bool Inventory::combine(int slot, const Combination& c) {
    if (!lit(c.partner) || state(slot) != c.held) return false;
    if (c.partnerState && state(c.partner) != *c.partnerState) return false;
    sparkleAt(slot);
    game_.play(Fx::collectItem, 1);
    setLit(c.partner, false);
    setState(c.partner, c.used);
    setState(slot, c.combined);
    return true;
}

// The examined picture is the frame after the held one: held 2 opens to 3, lit alone, and the next
// tap returns it to 2, unlit. The gate applies to opening only. A held item that is already lit
// falls through to the ordinary deselection.
bool Inventory::examine(int slot, const ExaminedView& v) {
    const int examined = v.held + 1;
    if (state(slot) == v.held && !lit(slot) && (!v.gate || v.gate())) {
        setState(slot, examined);
        for (int k = 1; k <= kSlots; ++k) setLit(k, k == slot);
        play(v.openSounds);
        return true;
    }
    if (state(slot) == examined) {
        setState(slot, v.held);
        setLit(slot, false);
        play(v.returnSounds);
        return true;
    }
    return false;
}

// The slots must be on the current frame, and the bar must outlive these listeners, which hold a
// pointer to it.
void Inventory::addHandlers(SceneListeners& listeners, const void* owner) {
    for (int k = 1; k <= kSlots; ++k)
        listeners.add(slotClip(k), rt::events::MouseDown, rt::ListenerKey(handlerName(k), owner),
                      [this, k](rt::Event& e) { tap(k, e); });
}

void Inventory::declareUses(rt::InstanceUses& uses, int firstFrame, int lastFrame) const {
    for (int k = 1; k <= kSlots; ++k) {
        uses.require(firstFrame, lastFrame, slotName(k));
        uses.require(firstFrame, lastFrame, highlightPath(k));
    }
    uses.require(firstFrame, lastFrame, layerName());
}

}  // namespace game

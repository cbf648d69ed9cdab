// The inventory bar's slot rules over a bar of its own: selecting and deselecting under each kind
// of selectable rule, the examined view with its sounds and gate, item combination in its
// variants, the level's own branches, item use and pick-up. Taps are the player's presses on the
// slots, delivered through the slot handlers the level install adds.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/levels/inventory.h"
#include "game/scene_listeners.h"
#include "game_fixture.h"
#include "runtime/fixture.h"

namespace game {
namespace {

// Level 3's bar: five slots of ten states, each with its highlight, and the effect layer.
std::string barJson() {
    // Slot 2 covers x 150 to 550 and y 40 to 460, so it overlaps its neighbours. The middles still
    // work: slot 1's, at (130, 430), lies outside it, slots 3 to 5 come later in the list and take
    // their own presses, and slot 2's, at (350, 250), is above the others' row.
    std::string slots;
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) slots += ",";
        const std::string n = std::to_string(k);
        // Slot 2 stands large over the stage, as an examined box does, so that taps can land in
        // and out of a rectangle inside it.
        const std::string rect = k == 2 ? "150, 40, 400, 420" : std::to_string(100 * k) + ", 400, 60, 60";
        slots += R"({"name": "LV3asi)" + n + R"(", "kind": "clip", "rect": [)" + rect + R"(], "clip": {"frames": ["1","2","3","4","5","6","7","8","9","10"],
                    "children": [{"name": "LV3valgus)" + n + R"(", "kind": "clip", "rect": [0, 0, 60, 60],
                                  "clip": {"frames": ["off", "lit"]}}]}})";
    }
    // The sparkle has a single frame here, so it has no animation to run and the effect layer's
    // child count can serve as a tally.
    return R"({"frameCount": 1, "instances": [)" + slots +
           R"(, {"name": "LV3kogum", "kind": "clip", "rect": [0, 0, 0, 0]}],
              "library": {"siuh": {"frames": ["sparkle"]}}})";
}

using States = std::array<int, 5>;
using Configure = std::function<void(Inventory&)>;

// Holds a bar without a game around it: the sounds it asks for and the last sparkle it made are
// caught by callbacks. A test sets rules and states directly, taps through the stage, then
// compares states, highlights and sounds.
class InventoryTest : public rt::testing::RuntimeTest {
protected:
    // Declared before the bar, which is built on it, so the bar is destroyed first.
    std::shared_ptr<rt::MovieClip> root;
    std::unique_ptr<Inventory> bar;
    SceneListeners listeners;
    std::vector<std::string> sounds;
    std::shared_ptr<rt::MovieClip> kept;

    void SetUp() override {
        RuntimeTest::SetUp();
        root = makeRoot(barJson());
        // The callbacks stand in for the game: one records the effect's name and drops the loop
        // count, the other keeps the sparkle. The 3 selects the LV3 instance names used in the
        // JSON.
        bar = std::make_unique<Inventory>(
            Inventory::Game{*root, [this](Fx fx, int) { sounds.emplace_back(effectSound(fx).name); },
                            [this](std::shared_ptr<rt::MovieClip> s) { kept = std::move(s); }},
            3);
        // Handlers are added once. Rules set later still take effect, which lets the tests change
        // them between taps.
        bar->addHandlers(listeners, this);
    }

    // The player's press on the middle of slot K.
    void tapSlot(int k) {
        // The press goes to a stage position and not straight to the slot, so whatever lies on top
        // at that point gets it.
        const rt::Rect r = root->get("LV3asi" + std::to_string(k)).stageBounds();
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapAt(double x, double y) {
        runtime->deliverNow({rt::Input::Type::Press, x, y});
        runtime->deliverNow({rt::Input::Type::Release, x, y});
    }
    // Sets up a situation directly, past the rules and without a tap. Slots missing from lit are
    // put out, so nothing remains from an earlier case; several may be lit at once, which a plain
    // selection would not produce.
    void put(const States& states, const std::vector<int>& lit) {
        for (int k = 1; k <= 5; ++k) {
            // Slots count from 1 and the array from 0.
            bar->setState(k, states[static_cast<size_t>(k - 1)]);
            bar->setLit(k, std::find(lit.begin(), lit.end(), k) != lit.end());
        }
    }
    States states() const {
        States s{};
        for (int k = 1; k <= 5; ++k) s[static_cast<size_t>(k - 1)] = bar->state(k);
        return s;
    }
    // The result is in slot order whatever the order of lighting, so expected lists must be
    // ascending.
    std::vector<int> litSlots() const {
        std::vector<int> l;
        for (int k = 1; k <= 5; ++k)
            if (bar->lit(k)) l.push_back(k);
        return l;
    }
    size_t sparkles() { return root->clip("LV3kogum").numChildren(); }
};

// The rules of the levels' slots, as their tables give them.
void level1Slot3(Inventory& i) {
    // Selectable::none() takes away the usual select, so a tap on the held item (2) opens it to 3
    // and the next one returns it to 2. Its return sound replaces the valikItemBC heard elsewhere.
    i.setRule(3, {.selectable = Selectable::none(), .examined = ExaminedView{.returnSounds = Fx::valikItem}});
}
void level1Slot5(Inventory& i) {
    i.setRule(5, {.selectSounds = Fx::swis, .deselectSounds = Fx::swis});
}
// The rule belongs to the tapped slot, so each of the pair names the other and the combination
// works from both sides.
void level3Pairs(Inventory& i) {
    i.setRule(2, {.combination = Combination{.partner = 4, .partnerState = std::nullopt}});
    i.setRule(4, {.combination = Combination{.partner = 2, .partnerState = std::nullopt}});
}
// partnerState keeps its default here, and a lit partner at state 3 does not match it: the tap on
// slot 2 then selects instead of combining.
void level4Pairs(Inventory& i) {
    i.setRule(2, {.combination = Combination{.partner = 4}});
    i.setRule(4, {.combination = Combination{.partner = 2}});
}
// Slot 2 can hold two items in turn. At 2 rule B selects it as usual; at 4, the held state given
// here, a tap opens it to 5 and another closes it back to 4.
void level6Slots(Inventory& i) {
    i.setRule(1, {.selectable = Selectable::states({2, 4})});
    i.setRule(2, {.selectable = Selectable::ruleB(), .examined = ExaminedView{.held = 4}});
}
void level7Slot1(Inventory& i) {
    i.setRule(1, {.selectable = Selectable::ruleB()});
}
void level8Slots(Inventory& i) {
    // Slot 2 combines with lit slot 4 and opens the remote at state 3; slot 4 only selects.
    i.setRule(2, {.selectable = Selectable::ruleB(),
                  .combination = Combination{.partner = 4},
                  .own = [&i](rt::Event&) {
                      // Returning false hands the tap on to the usual rules; returning true ends
                      // it there. At state 3 and unlit the slot goes to 4 with no sound or
                      // highlight, while at state 2 the tap selects.
                      if (i.state(2) != 3 || i.lit(2)) return false;
                      i.setState(2, 4);
                      return true;
                  }});
    i.setRule(4, {.selectable = Selectable::ruleB()});
}
void level9Notes(Inventory& i) {
    for (int k : {4, 5}) {
        // Copied into the gate, since this variable is gone once the loop moves on, while the gate
        // runs at a later tap.
        const int other = k == 4 ? 5 : 4;
        // Each gate looks at the other note, so the two are not opened together: with slot 4 at 3,
        // a tap on slot 5 changes nothing. Sounds play in the order listed, pabKrab first.
        i.setRule(k, {.selectable = Selectable::none(),
                      .examined = ExaminedView{.gate = [&i, other] { return i.state(other) != 3; },
                                               .openSounds = {Fx::pabKrab, Fx::valikItem},
                                               .returnSounds = {Fx::pabKrab, Fx::valikItemBC}}});
    }
}
void level10Slot4(Inventory& i) {
    // The gate is asked for selecting only. With slot 5 at 3, an unlit slot 4 stays unlit, but a
    // lit one can still be put out.
    i.setRule(4, {.selectable = Selectable::ruleB(), .selectGate = [&i] { return i.state(5) != 3; }});
}

// One tap with the whole bar before and after it, so a change to a slot that was not tapped shows
// up too.
struct Case {
    const char* what;
    // An empty function leaves the default rule on all five slots.
    Configure rules;  // none: rule A everywhere
    States before;
    std::vector<int> litBefore;
    int tap;
    States after;
    std::vector<int> litAfter;
    std::vector<std::string> sounds;
    // Left out by the cases that expect no sparkle; a combination gives 1.
    size_t sparkles = 0;
};

TEST_F(InventoryTest, SlotTapsFollowTheLevelsRules) {
    // The states run 1 empty, 2 held, 3 changed or examined, 4 used, unless a slot's rule says
    // otherwise. For a combination, take {1, 2, 1, 2, 1} with slot 4 lit and a tap on slot 2: the
    // tapped slot becomes 3, the lit partner 4, both end unlit, and collectItem plays with one
    // sparkle at the tapped slot.
    const Case cases[] = {
        // Select and deselect.
        {"a held item is selected", {}, {2, 1, 1, 1, 1}, {}, 1, {2, 1, 1, 1, 1}, {1}, {"valikItem"}},
        {"the lit item is deselected", {}, {2, 1, 1, 1, 1}, {1}, 1, {2, 1, 1, 1, 1}, {}, {"valikItemBC"}},
        {"selecting puts out the slot lit before", {}, {2, 1, 2, 1, 1}, {1}, 3, {2, 1, 2, 1, 1}, {3}, {"valikItem"}},
        {"rule A: a changed item (3) can be selected", {}, {1, 3, 1, 1, 1}, {}, 2, {1, 3, 1, 1, 1}, {2}, {"valikItem"}},
        {"rule A: a later state (5) can be selected", {}, {1, 5, 1, 1, 1}, {}, 2, {1, 5, 1, 1, 1}, {2}, {"valikItem"}},
        {"rule A: a used item (4) does nothing", {}, {4, 2, 1, 1, 1}, {2}, 1, {4, 2, 1, 1, 1}, {2}, {}},
        {"an empty slot does nothing", {}, {1, 2, 1, 1, 1}, {2}, 1, {1, 2, 1, 1, 1}, {2}, {}},
        {"rule B: state 3 cannot be selected", level7Slot1, {3, 1, 1, 1, 1}, {}, 1, {3, 1, 1, 1, 1}, {}, {}},
        {"rule B: state 4 cannot be selected", level7Slot1, {4, 1, 1, 1, 1}, {}, 1, {4, 1, 1, 1, 1}, {}, {}},
        {"a set: {2, 4} selects at 4", level6Slots, {4, 1, 1, 1, 1}, {}, 1, {4, 1, 1, 1, 1}, {1}, {"valikItem"}},
        {"a set: {2, 4} ignores 3", level6Slots, {3, 1, 1, 1, 1}, {}, 1, {3, 1, 1, 1, 1}, {}, {}},
        {"sounds of the slot's own: swis to select", level1Slot5, {1, 1, 1, 1, 2}, {}, 5, {1, 1, 1, 1, 2}, {5}, {"swis"}},
        {"sounds of the slot's own: swis to deselect", level1Slot5, {1, 1, 1, 1, 2}, {5}, 5, {1, 1, 1, 1, 2}, {}, {"swis"}},
        {"a select gate refuses selecting", level10Slot4, {1, 1, 1, 2, 3}, {}, 4, {1, 1, 1, 2, 3}, {}, {}},
        {"a select gate does not stop deselecting", level10Slot4, {1, 1, 1, 2, 3}, {4}, 4, {1, 1, 1, 2, 3}, {}, {"valikItemBC"}},

        // Examined view.
        {"examined: opens lit, the other slot put out", level1Slot3, {2, 1, 2, 1, 1}, {1}, 3, {2, 1, 3, 1, 1}, {3}, {"valikItem"}},
        {"examined: returns with level 1's sound", level1Slot3, {1, 1, 3, 1, 1}, {3}, 3, {1, 1, 2, 1, 1}, {}, {"valikItem"}},
        {"examined: returns unlit after another was selected", level1Slot3, {2, 1, 3, 1, 1}, {1}, 3, {2, 1, 2, 1, 1}, {1}, {"valikItem"}},
        {"examined: a used item does nothing", level1Slot3, {1, 1, 4, 1, 1}, {}, 3, {1, 1, 4, 1, 1}, {}, {}},
        {"examined: level 9's note with pabKrab first", level9Notes, {1, 1, 1, 2, 2}, {}, 4, {1, 1, 1, 3, 2}, {4}, {"pabKrab", "valikItem"}},
        {"examined: level 9's note returns with pabKrab", level9Notes, {1, 1, 1, 3, 2}, {}, 4, {1, 1, 1, 2, 2}, {}, {"pabKrab", "valikItemBC"}},
        {"examined: the other note open keeps this one shut", level9Notes, {1, 1, 1, 3, 2}, {}, 5, {1, 1, 1, 3, 2}, {}, {}},
        {"examined: a held state of 4 opens to 5", level6Slots, {1, 4, 1, 1, 1}, {}, 2, {1, 5, 1, 1, 1}, {2}, {"valikItem"}},
        {"examined: 5 closes to 4", level6Slots, {1, 5, 1, 1, 1}, {2}, 2, {1, 4, 1, 1, 1}, {}, {"valikItemBC"}},
        {"examined slot's first item selects as usual", level6Slots, {1, 2, 1, 1, 1}, {}, 2, {1, 2, 1, 1, 1}, {2}, {"valikItem"}},

        // Combination.
        {"combination into the tapped slot", level3Pairs, {1, 2, 1, 2, 1}, {4}, 2, {1, 3, 1, 4, 1}, {}, {"collectItem"}, 1},
        {"combination from the other side", level3Pairs, {1, 2, 1, 2, 1}, {2}, 4, {1, 4, 1, 3, 1}, {}, {"collectItem"}, 1},
        {"combination: the tapped slot empty", level3Pairs, {1, 1, 1, 2, 1}, {4}, 2, {1, 1, 1, 2, 1}, {4}, {}},
        {"combination: a third slot lit selects", level3Pairs, {2, 2, 1, 2, 1}, {1}, 2, {2, 2, 1, 2, 1}, {2}, {"valikItem"}},
        {"combination: the tapped slot lit deselects", level3Pairs, {1, 2, 1, 2, 1}, {2}, 2, {1, 2, 1, 2, 1}, {}, {"valikItemBC"}},
        {"combination: the combined item is selectable", level3Pairs, {1, 3, 1, 4, 1}, {}, 2, {1, 3, 1, 4, 1}, {2}, {"valikItem"}},
        {"combination: a partner not held (level 4)", level4Pairs, {1, 2, 1, 3, 1}, {4}, 2, {1, 2, 1, 3, 1}, {2}, {"valikItem"}},
        {"combination in one direction only (level 8)", level8Slots, {1, 2, 1, 2, 1}, {2}, 4, {1, 2, 1, 2, 1}, {4}, {"valikItem"}},
        {"combination towards the carrying slot (level 8)", level8Slots, {1, 2, 1, 2, 1}, {4}, 2, {1, 3, 1, 4, 1}, {}, {"collectItem"}, 1},

        // The level's own branches.
        {"own branch takes the tap", level8Slots, {1, 3, 1, 1, 1}, {}, 2, {1, 4, 1, 1, 1}, {}, {}},
        {"own branch passes: the usual select", level8Slots, {1, 2, 1, 1, 1}, {}, 2, {1, 2, 1, 1, 1}, {2}, {"valikItem"}},
    };
    for (const Case& c : cases) {
        // The bar is shared by all cases, so the rules of the one before are cleared first.
        for (int k = 1; k <= 5; ++k) bar->setRule(k, {});
        // Calling an empty std::function would throw, hence the test.
        if (c.rules) c.rules(*bar);
        put(c.before, c.litBefore);
        sounds.clear();
        // Sparkles of earlier cases stay on the layer, so only the difference counts.
        const size_t before = sparkles();
        tapSlot(c.tap);
        EXPECT_EQ(states(), c.after) << c.what;
        EXPECT_EQ(litSlots(), c.litAfter) << c.what;
        EXPECT_EQ(sounds, c.sounds) << c.what;
        EXPECT_EQ(sparkles() - before, c.sparkles) << c.what;
    }
}

// A handler given as rows: the first row that holds runs and nothing else; a row may test the
// tap's stage position; a tap no row takes does nothing and plays nothing.
TEST_F(InventoryTest, RowsAreTheWholeHandlerAndTheFirstThatHoldsRuns) {
    Inventory& i = *bar;
    // The combination is there to be ignored: with rows given, slot 2 held and its partner lit at
    // 2, the last case still expects nothing to happen.
    i.setRule(2, {.combination = Combination{.partner = 4},
                  .rows = {
                      {[](const SlotTap& t) { return t.state() == 7 && t.lit() && t.inside(195, 50, 510, 350); },
                       [&i] {
                           // State 8 also fits the next row. It stays 8 only because the search
                           // ends at the row that ran; otherwise the same tap would take it on to
                           // 9.
                           i.setState(2, 8);
                           i.sparkleAt(2);
                       }},
                      {[](const SlotTap& t) { return t.stateIn({7, 8}); },
                       [&i] {
                           // Takes the taps the first row refused: outside the rectangle, on its
                           // edge or with the slot unlit. deselect() plays valikItemBC even when
                           // the slot was not lit, as the unlit case expects.
                           i.setState(2, 9);
                           i.deselect(2);
                       }},
                      {[](const SlotTap& t) { return t.state() == 9 && t.state(5) == 7 && t.lit(5); },
                       [&i] { i.selectBeside(2, 5); }},
                  }});
    struct RowCase {
        const char* what;
        States before;
        std::vector<int> litBefore;
        // Stage coordinates, all of them within slot 2's large area. With the left edge at 195, x
        // 300 is inside, 195 itself is not, and 170 is outside.
        double x, y;
        States after;
        std::vector<int> litAfter;
        std::vector<std::string> sounds;
    };
    const RowCase cases[] = {
        {"inside the rectangle: the first row", {1, 7, 1, 1, 1}, {2}, 300, 200, {1, 8, 1, 1, 1}, {2}, {}},
        {"on its edge: the next row", {1, 7, 1, 1, 1}, {2}, 195, 200, {1, 9, 1, 1, 1}, {}, {"valikItemBC"}},
        {"outside it: the next row", {1, 7, 1, 1, 1}, {2}, 170, 380, {1, 9, 1, 1, 1}, {}, {"valikItemBC"}},
        {"unlit inside: the next row", {1, 7, 1, 1, 1}, {}, 300, 200, {1, 9, 1, 1, 1}, {}, {"valikItemBC"}},
        {"selecting beside a lit slot", {1, 9, 1, 1, 7}, {5, 1}, 300, 200, {1, 9, 1, 1, 7}, {2, 5}, {"valikItem"}},
        {"no row holds: nothing, and no combination", {1, 2, 1, 2, 1}, {4}, 300, 200, {1, 2, 1, 2, 1}, {4}, {}},
    };
    for (const RowCase& c : cases) {
        // The rule is the same for every case, so only states and highlights are set again.
        put(c.before, c.litBefore);
        sounds.clear();
        tapAt(c.x, c.y);
        EXPECT_EQ(states(), c.after) << c.what;
        EXPECT_EQ(litSlots(), c.litAfter) << c.what;
        EXPECT_EQ(sounds, c.sounds) << c.what;
    }
}

TEST_F(InventoryTest, TheCombinationsSparkleStandsAtTheTappedSlot) {
    level3Pairs(*bar);
    put({1, 2, 1, 2, 1}, {2});
    // Slot 2 is the lit partner and slot 4 the tapped one; the sparkle's position tells which of
    // them was used.
    tapSlot(4);
    // The position checks below go through this pointer, so the test ends here if no sparkle was
    // made.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name(), "siuh");
    EXPECT_EQ(kept->x, root->get("LV3asi4").x);
    EXPECT_EQ(kept->y, root->get("LV3asi4").y);
    EXPECT_EQ(kept->parent(), &root->clip("LV3kogum"));
}

TEST_F(InventoryTest, UseAndPickUp) {
    // A pick-up: sparkle, flag, sound, state; the highlight is left as it was.
    bool item = false;
    put({1, 1, 1, 1, 1}, {});
    // The flag is passed by reference and set by the call. The second 2 is the state the slot goes
    // to.
    bar->pickUp(2, 2, item, Fx::collectKey);
    EXPECT_TRUE(item);
    EXPECT_EQ(states(), (States{1, 2, 1, 1, 1}));
    EXPECT_EQ(sounds, std::vector<std::string>{"collectKey"});
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_EQ(kept->x, root->get("LV3asi2").x);

    // A use: from lit and held, or from examined, to the used state and unlit; then inert.
    tapSlot(2);
    // selected() asks for both the highlight and the given state, the condition a use in a level
    // would start from.
    ASSERT_TRUE(bar->selected(2, 2));
    bar->use(2);
    EXPECT_EQ(states(), (States{1, 4, 1, 1, 1}));
    EXPECT_TRUE(litSlots().empty());
    sounds.clear();
    // State 4 is refused by the default rule, so a used item neither lights nor sounds.
    tapSlot(2);
    EXPECT_TRUE(litSlots().empty());
    EXPECT_TRUE(sounds.empty());

    level1Slot3(*bar);
    put({1, 1, 2, 1, 1}, {});
    // Opens the item to state 3 and lights it, so the use below starts from the examined state.
    tapSlot(3);
    bar->use(3);
    EXPECT_EQ(states(), (States{1, 1, 4, 1, 1}));
    EXPECT_TRUE(litSlots().empty());
}

// Selecting another slot while an item is examined leaves it examined and unlit; its next tap
// returns it without selecting it, and one more examines it again.
TEST_F(InventoryTest, AnExaminedItemOutlivesAnotherSelection) {
    level1Slot3(*bar);
    put({2, 1, 2, 1, 1}, {});
    tapSlot(3);
    // Only the highlight moves; slot 3 stays at 3.
    tapSlot(1);
    EXPECT_EQ(states(), (States{2, 1, 3, 1, 1}));
    EXPECT_EQ(litSlots(), std::vector<int>{1});
    // State 3 decides this tap, not the highlight: the item closes to 2 and slot 1 stays lit.
    tapSlot(3);
    EXPECT_EQ(states(), (States{2, 1, 2, 1, 1}));
    EXPECT_EQ(litSlots(), std::vector<int>{1});
    tapSlot(3);
    EXPECT_EQ(states(), (States{2, 1, 3, 1, 1}));
    EXPECT_EQ(litSlots(), std::vector<int>{3});
}

// The shipped sparkle in level 1: placed at the slot's origin, its burst centred on the slot and
// passing taps through to it; one picture per frame, then the empty last frame, where it stops
// and leaves the frames' ticks with nothing to do.
class ShippedSparkleTest : public testing::GameTest {};

TEST_F(ShippedSparkleTest, BurstsOverTheSlotOnceAndStopsOnItsEmptyFrame) {
    startOnMainMenu();
    run("tap playBut");
    wait(1000);
    // No clip is due before the pick-up, so the same check at the end speaks for the sparkle
    // alone.
    ASSERT_FALSE(runtime().stage().clipsDue());
    bool item = false;
    game().level(1).inventory.pickUp(2, 2, item);
    // The copied pointer keeps the clip alive for the checks below, whatever the game does with
    // its own.
    const auto sparkle = game().effektne;
    ASSERT_TRUE(sparkle);
    const rt::DisplayObject& slot = at("LV1asi2");
    EXPECT_EQ(sparkle->x, slot.x);
    EXPECT_EQ(sparkle->y, slot.y);
    EXPECT_EQ(sparkle->parent(), &clipAt("LV1kogum"));
    ASSERT_EQ(sparkle->numChildren(), 1u);
    const rt::Rect burst = sparkle->getChildAt(0).stageBounds(), box = slot.stageBounds();
    // The sparkle's origin is the slot's corner, yet the picture must lie around the slot's
    // middle, within 4 units.
    EXPECT_NEAR(burst.x + burst.width / 2, box.x + box.width / 2, 4);
    EXPECT_NEAR(burst.y + burst.height / 2, box.y + box.height / 2, 4);
    // The burst is wider than the slot and lies over it, so the tap below has to pass through the
    // picture to light the slot.
    EXPECT_GT(burst.width, box.width);

    run("tap LV1asi2");
    EXPECT_TRUE(game().level(1).inventory.lit(2)) << "the tap went to the sparkle, not the slot";

    // What it draws, frame by frame, until it stops (the frame it was made in may show twice).
    const auto drawn = [&] { return sparkle->numChildren() ? sparkle->getChildAt(0).picture : ""; };
    std::vector<std::string> shown{drawn()};
    // Seven pictures and the empty frame need at most a few more steps than eight, so 12 ends the
    // loop even if the clip never stops.
    for (int n = 0; n < 12 && sparkle->isPlaying(); ++n) {
        wait(1000.0 / 24);
        // Only changes are recorded, so a frame seen twice adds nothing. The empty string stands
        // for the frame without a child.
        if (drawn() != shown.back()) shown.push_back(drawn());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"shell/sparkle-1", "shell/sparkle-2", "shell/sparkle-3", "shell/sparkle-4",
                                               "shell/sparkle-5", "shell/sparkle-6", "shell/sparkle-7", ""}));
    EXPECT_FALSE(sparkle->isPlaying());
    EXPECT_EQ(sparkle->currentFrame(), sparkle->totalFrames());
    EXPECT_FALSE(runtime().stage().clipsDue());
    // A further second shows that the clip does not start over from its first frame.
    wait(1000);
    EXPECT_EQ(sparkle->currentFrame(), sparkle->totalFrames());
    EXPECT_EQ(sparkle->numChildren(), 0u);
}

}  // namespace
}  // namespace game

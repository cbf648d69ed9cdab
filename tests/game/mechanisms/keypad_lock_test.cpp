/*
 * Types codes on a ten-digit keypad and checks the entry, the sounds and the way the safe opens.
 * The lock writes what is typed into the fixture's vastus and shows the same text in the keypad's
 * readout, so tests compare both. A right entry is acted on by a frame, once the gate allows it;
 * the lock then picks a route, runs its action and makes its move. The move calls leave(), so a
 * test must call enter() before it can type again.
 */
#include "game/mechanisms/keypad_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "mechanism_fixture.h"

namespace game::mechanisms {
namespace {

// Frame 1 is the lock scene (the safe and its keypad), frame 2 the scenes behind it.
std::string keypadScene() {
    std::string keys;
    // Key d starts at x 40 times d and is 40 wide, so the keys touch without overlapping. The
    // comma after each entry is valid because nmC follows the digits.
    for (int d = 0; d <= 9; ++d)
        keys += R"({"name": "nm)" + std::to_string(d) + R"(", "kind": "button", "rect": [)" +
                std::to_string(40 * d) + ", 0, 40, 40]},";
    // The safe ends at x 110 and the keypad starts at 300, so the safe can still be tapped while
    // the keypad is open.
    return R"({"frameCount": 2, "instances": [
      {"name": "seif", "kind": "button", "frames": 1, "rect": [10, 10, 100, 100]},
      {"name": "kalkulaator", "kind": "clip", "frames": 1, "rect": [300, 100, 400, 300],
       "clip": {"frames": ["keypad"], "children": [)" +
           keys + R"(
         {"name": "nmC", "kind": "button", "rect": [0, 100, 40, 40]},
         {"name": "cSule", "kind": "button", "rect": [100, 100, 40, 40]},
         {"name": "cTagasi", "kind": "button", "rect": [200, 100, 40, 40]},
         {"name": "cArv", "kind": "text", "rect": [0, 200, 200, 40]}]}}]})";
}

class KeypadLockTest : public testing::MechanismTest {
protected:
    // Starts with text in it so that the first visit has something to clear; an initially empty
    // string would not show that install() empties it.
    std::string vastus = "left over";
    bool gate = true;
    bool keyTaken = false;
    // Records route actions and scene moves in one list, which makes their order testable.
    std::vector<std::string> moves;
    std::optional<KeypadLock> lock;

    void SetUp() override {
        MechanismTest::SetUp();
        load(keypadScene());
        // A route is a condition, an action and a move. This one applies until keyTaken is set;
        // the next has no condition and no action, and serves when this one does not apply.
        KeypadLock::Route withKey{[this] { return !keyTaken; }, [this] { moves.push_back("slot used"); },
                                  [this] { leave("key"); }};
        KeypadLock::Route empty{{}, {}, [this] { leave("empty"); }};
        lock.emplace(KeypadLock::Config{"5921", [this] { return gate; }, {withKey, empty}, recorder()}, vastus,
                     listeners);
        enter();
    }
    void TearDown() override {
        lock.reset();
        MechanismTest::TearDown();
    }

    // The lock scene's set-up, as its frame script does it on every visit.
    void enter() {
        // The safe and keypad exist on frame 1 alone, so the lookups below have to follow this
        // call.
        root->gotoAndStop(1);
        std::array<rt::DisplayObject*, 10> digits{};
        // The array index is the digit that the key types, so the order matters here: digits[5]
        // must be nm5.
        for (int d = 0; d <= 9; ++d) digits[d] = &root->get("kalkulaator.nm" + std::to_string(d));
        lock->install({root->get("seif"), root->get("kalkulaator"), digits, root->get("kalkulaator.nmC"),
                       {&root->get("kalkulaator.cSule"), &root->get("kalkulaator.cTagasi")},
                       root->get<rt::TextField>("kalkulaator.cArv")});
    }
    // The scene teardown and the move away.
    void leave(const std::string& to) {
        // Both routes call this, so the teardown below also runs while the lock is in the middle
        // of opening.
        moves.push_back(to);
        listeners.removeAll();
        lock->teardown();
        root->gotoAndStop(2);
    }
    // Sends real taps, so a hidden keypad ignores them; tap the safe first.
    void type(const std::string& digits) {
        for (char d : digits) tap(std::string("kalkulaator.nm") + d);
    }
    bool keypadShown() { return root->get("kalkulaator").visible; }
    std::string readout() { return root->get<rt::TextField>("kalkulaator.cArv").text; }
};

TEST_F(KeypadLockTest, EveryVisitStartsHiddenAndEmptyAndTheOpenerShowsTheKeypad) {
    EXPECT_FALSE(keypadShown());
    EXPECT_EQ(vastus, "");
    EXPECT_EQ(readout(), "");
    type("1");
    EXPECT_TRUE(effects.empty()) << "a hidden keypad takes no taps";

    tap("seif");
    // The opener does not toggle: a second tap plays its sound again and leaves the keypad shown.
    tap("seif");
    EXPECT_TRUE(keypadShown());
    EXPECT_EQ(effects, (std::vector<std::string>{"puzzleVahetus", "puzzleVahetus"}));
}

TEST_F(KeypadLockTest, AFullKeypadRefusesAFifthDigitWithNegative) {
    tap("seif");
    effects.clear();
    // The fifth digit is dropped and the first four stay; the entry neither shifts nor starts
    // over.
    type("12345");
    EXPECT_EQ(vastus, "1234");
    EXPECT_EQ(readout(), "1234");
    EXPECT_EQ(effects, (std::vector<std::string>{"beep", "beep", "beep", "beep", "negative"}));
}

TEST_F(KeypadLockTest, ClearDropsTheLastDigitAndBeepsOnAnEmptyEntryToo) {
    tap("seif");
    effects.clear();
    tap("kalkulaator.nmC");
    EXPECT_EQ(readout(), "");
    type("12");
    tap("kalkulaator.nmC");
    EXPECT_EQ(vastus, "1");
    EXPECT_EQ(readout(), "1");
    // The four beeps are the clear on an empty entry, the digits 1 and 2, and the clear that
    // leaves 1.
    EXPECT_EQ(effects, (std::vector<std::string>{"beep", "beep", "beep", "beep"}));
}

TEST_F(KeypadLockTest, EitherCloseKeyHidesTheKeypadAndEmptiesTheEntry) {
    for (const char* key : {"kalkulaator.cSule", "kalkulaator.cTagasi"}) {
        tap("seif");
        type("59");
        effects.clear();
        tap(key);
        EXPECT_FALSE(keypadShown()) << key;
        EXPECT_EQ(vastus, "") << key;
        EXPECT_EQ(readout(), "") << key;
        EXPECT_EQ(effects, std::vector<std::string>{"puzzleVahetus"}) << key;
        // Reopening shows that the typed 59 does not come back, and the close after it hides the
        // keypad again for the next key's round.
        tap("seif");
        EXPECT_EQ(readout(), "") << "reopened empty";
        tap(key);
    }
}

TEST_F(KeypadLockTest, TheAnswerWaitsForTheGateAndOpensOnTheNextFrameWithoutAnEnterKey) {
    gate = false;
    tap("seif");
    // The code is right, but two frames pass with the gate down and neither opens the safe nor
    // clears the entry.
    type("5921");
    frame();
    frame();
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(vastus, "5921") << "the entry stays as typed";

    gate = true;
    effects.clear();
    // No key is tapped after the gate rises; the waiting entry is matched by this frame. The
    // route's action comes before its move, so the slot is dealt with while the scene is still
    // there.
    frame();
    EXPECT_EQ(moves, (std::vector<std::string>{"slot used", "key"}));
    EXPECT_EQ(effects, std::vector<std::string>{"safeDoor"});
    EXPECT_EQ(listeners.size(), 0u) << "the keypad's listeners and the checker are off before the move";
    EXPECT_FALSE(runtime->stage().hasEventListener(rt::events::EnterFrame));
}

TEST_F(KeypadLockTest, AWrongCodeStaysAndLeavingWithTheKeypadOpenEmptiesIt) {
    tap("seif");
    type("1111");
    // The gate is up, so this frame does compare the entry; a wrong code is left on the readout
    // with no sound or reset demanded of the player.
    frame();
    EXPECT_EQ(readout(), "1111");
    leave("hub");
    enter();
    EXPECT_FALSE(keypadShown());
    EXPECT_EQ(vastus, "");
    EXPECT_EQ(readout(), "");
}

TEST_F(KeypadLockTest, ALaterOpeningTakesTheRouteThatTheFlagsPickThen) {
    tap("seif");
    type("5921");
    EXPECT_TRUE(moves.empty()) << "not within the tap of the fourth digit";
    // This opening takes the route with the key and leaves the scene. keyTaken changes afterwards,
    // so the second opening shows that conditions are asked at each opening and not once at
    // construction.
    frame();
    keyTaken = true;
    enter();
    tap("seif");
    type("5921");
    frame();
    // The list is never cleared, so it holds both openings: two entries from the first, and one
    // from the second, whose route has no action.
    EXPECT_EQ(moves, (std::vector<std::string>{"slot used", "key", "empty"}));
}

TEST(KeypadLockAnswer, AnAnswerThatNoKeypadCanMatchIsRefused) {
    std::string entry;
    SceneListeners listeners;
    // Too short, too long, a letter among the digits, and empty. A repeated digit is allowed, as
    // 7771 below shows, and a lock can be constructed without a gate or routes.
    for (const char* answer : {"592", "59211", "59a1", ""})
        EXPECT_THROW(KeypadLock(KeypadLock::Config{answer, {}, {}, {}}, entry, listeners), std::invalid_argument)
            << answer;
    EXPECT_NO_THROW(KeypadLock(KeypadLock::Config{"7771", {}, {}, {}}, entry, listeners));
}

}  // namespace
}  // namespace game::mechanisms

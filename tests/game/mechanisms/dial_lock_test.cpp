/*
 * Drives a DialLock together with a CodePanel over a synthetic two-frame scene: taps turn the
 * dials, and a displayed frame gives the lock's checker its chance to compare them with the
 * answer. The fixture's enter() and leave() play a visit, installing both mechanisms on frame 1
 * and tearing them down before the timeline moves to frame 2. The flags gate, kood and
 * openerAllowed are read through lambdas when the mechanisms ask, so a test can flip them midway,
 * while opened, turns and effects record what was called back. The plain TEST cases need no scene,
 * since they check what the constructor accepts.
 */
#include "game/mechanisms/dial_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "game/mechanisms/code_panel.h"
#include "mechanism_fixture.h"

namespace game::mechanisms {
namespace {

// Frame 1: a box with a code panel of four 10-frame dials, each with a mirror that stays shown,
// its opener and its close button; frame 2 the hub.
std::string boxScene() {
    std::string frames = R"(["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"])";
    std::string dials;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i), x = std::to_string(100 * i);
        // Each entry ends in a comma, which stays valid JSON because the two buttons follow the
        // dials in the list.
        dials += R"({"name": "nu)" + n + R"(", "kind": "clip", "frames": 1, "rect": [)" + x +
                 R"(, 200, 60, 60], "clip": {"frames": )" + frames + "}},";
        dials += R"({"name": "nu)" + n + R"(_dup", "kind": "clip", "frames": 1, "rect": [)" + x +
                 R"(, 20, 30, 30], "clip": {"frames": )" + frames + "}},";
    }
    return R"({"frameCount": 2, "instances": [)" + dials + R"(
      {"name": "kastike", "kind": "button", "frames": 1, "rect": [0, 400, 100, 80]},
      {"name": "putNumber", "kind": "button", "frames": 1, "rect": [700, 200, 60, 60]}]})";
}

// The lock and the panel share the fixture's listeners, so a single removeAll() in leave() takes
// off what both have registered there.
class DialLockTest : public testing::MechanismTest {
protected:
    bool gate = true;
    bool kood = false;
    bool openerAllowed = true;
    int opened = 0;
    std::vector<std::pair<size_t, int>> turns;
    // Optional, so that SetUp can build them once the scene is loaded and TearDown can destroy
    // them ahead of the base fixture.
    std::optional<DialLock> lock;
    std::optional<CodePanel> panel;

    void SetUp() override {
        MechanismTest::SetUp();
        load(boxScene());
        DialLock::Config c;
        c.frames = 10;
        c.answer = {6, 10, 4, 9};
        c.gate = [this] { return gate; };
        c.solved = [this] { return kood; };
        c.onOpen = [this] { ++opened; };
        c.onTurn = [this](size_t dial, int frame) { turns.emplace_back(dial, frame); };
        c.play = recorder();
        lock.emplace(c, listeners);
        panel.emplace(CodePanel::Config{[this] { return openerAllowed; }, recorder()}, listeners);
        enter();
    }
    void TearDown() override {
        lock.reset();
        panel.reset();
        MechanismTest::TearDown();
    }

    // The timeline has to stand on frame 1 before the lookups, because the dials, their mirrors
    // and the buttons exist on that frame alone.
    void enter() {
        root->gotoAndStop(1);
        std::vector<rt::DisplayObject*> parts;
        std::vector<DialLock::Dial> dials;
        for (int i = 1; i <= 4; ++i) {
            const std::string n = "nu" + std::to_string(i);
            parts.push_back(&clip(n));
            dials.push_back({&clip(n), &clip(n + "_dup")});
        }
        panel->install(parts, root->get("putNumber"), &root->get("kastike"));
        lock->install(dials);
    }
    // Teardown comes before the frame change, while the dials the mechanisms were given are still
    // on the display.
    void leave() {
        listeners.removeAll();
        lock->teardown();
        panel->teardown();
        root->gotoAndStop(2);
    }
    // Valid on frame 1 only, where the dials can be found by name.
    std::vector<int> dialFrames() {
        std::vector<int> f;
        for (int i = 1; i <= 4; ++i) f.push_back(clip("nu" + std::to_string(i)).currentFrame());
        return f;
    }
    // Works from dials at frame 1 with the panel open. A dial needs one tap fewer than its answer:
    // 5, 9, 3 and 8 taps lead to 6, 10, 4 and 9.
    void setAnswer() {
        tapTimes("nu1", 5);
        tapTimes("nu2", 9);
        tapTimes("nu3", 3);
        tapTimes("nu4", 8);
    }
    // The mirrors are left out on purpose: they stay visible with the panel closed and would say
    // nothing about it.
    bool panelShown() { return root->get("putNumber").visible && clip("nu1").visible; }
};

TEST_F(DialLockTest, ADialOnItsLastFrameWrapsToOneWithTheSameSoundAndItsMirrorFollows) {
    tap("kastike");
    // Drops the panel's opening sound, so that the ten sounds counted below all come from turns.
    effects.clear();
    tapTimes("nu2", 9);
    EXPECT_EQ(clip("nu2").currentFrame(), 10);
    tap("nu2");
    EXPECT_EQ(clip("nu2").currentFrame(), 1);
    EXPECT_EQ(clip("nu2_dup").currentFrame(), 1) << "the mirror wraps in the same step";
    EXPECT_EQ(effects, std::vector<std::string>(10, "swis"));
    ASSERT_EQ(turns.size(), 10u);
    // The dial index counts from 0, so nu2 is dial 1, and the callback gets the frame after the
    // turn: the ninth tap reports 10, the tenth reports 1.
    EXPECT_EQ(turns[8], (std::pair<size_t, int>{1, 10}));
    EXPECT_EQ(turns[9], (std::pair<size_t, int>{1, 1}));
}

TEST_F(DialLockTest, TheAnswerOpensOnTheNextFrameOnlyWhileTheGateHoldsAndTheLockIsNotSolved) {
    tap("kastike");
    gate = false;
    setAnswer();
    // The dials already show the answer here, so the closed gate alone holds the checker back.
    frame();
    EXPECT_EQ(opened, 0);

    gate = true;
    EXPECT_EQ(opened, 0) << "not within a tap";
    frame();
    EXPECT_EQ(opened, 1);

    // onOpen merely counts in this fixture and does not mark the lock solved, so the test sets
    // kood itself; the dials still show the answer and would open again.
    kood = true;
    frame();
    EXPECT_EQ(opened, 1) << "the done test keeps the checker from acting";
    kood = false;
    // Gate open, not solved, answer showing: the missing checker is the one thing left that can
    // keep opened at 1.
    lock->removeChecker();
    frame();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(runtime->stage().hasEventListener(rt::events::EnterFrame));
}

TEST_F(DialLockTest, ThePanelOpensAndClosesWithoutTouchingTheDials) {
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(clip("nu1_dup").visible);
    tap("nu1");
    EXPECT_EQ(clip("nu1").currentFrame(), 1) << "hidden dials take no taps";

    // A refused opener leaves the panel closed and plays no sound either.
    openerAllowed = false;
    tap("kastike");
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(effects.empty());

    openerAllowed = true;
    tap("kastike");
    EXPECT_TRUE(panelShown());
    tapTimes("nu3", 2);
    tap("putNumber");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(clip("nu3").currentFrame(), 3);
    // One sound for opening, two for the turns of nu3, one for closing; the tap on the hidden dial
    // and the refused opener added none.
    EXPECT_EQ(effects, (std::vector<std::string>{"selectah", "swis", "swis", "valikItemBC"}));
}

TEST_F(DialLockTest, LeavingWithThePanelOpenComesBackClosedWithEveryDialAtOne) {
    tap("kastike");
    setAnswer();
    gate = false;
    leave();
    enter();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(dialFrames(), (std::vector<int>{1, 1, 1, 1}));
    // With the gate open again before the frame, only the dials being back at 1 can keep the lock
    // shut.
    gate = true;
    frame();
    EXPECT_EQ(opened, 0) << "the code must be set again";
}

TEST_F(DialLockTest, SuccessCanLeaveTheDialsUntouchable) {
    tap("kastike");
    lock->setDialsTouchable(false);
    tap("nu1");
    EXPECT_EQ(clip("nu1").currentFrame(), 1);
}

TEST(DialLockAnswer, AnAnswerItsDialsCanNeverShowIsRefusedAtConstruction) {
    SceneListeners listeners;
    struct Case {
        int frames;
        std::vector<int> answer;
        bool valid;
    };
    // An answer must have at least one entry, and its entries must lie from 1 to frames. So 43 of
    // 10, 0 of 10, 4 of 3 and 1 of 0 are refused, while 11 of 11 and 4 of 4 sit on the upper limit
    // and pass.
    const Case cases[] = {
        {10, {43, 1, 7, 4}, false}, {10, {6, 0, 6, 1}, false}, {11, {7, 3, 10, 5, 9, 2, 11}, true},
        {4, {4, 3, 4, 2}, true},     {3, {3, 2, 1, 4}, false},  {10, {}, false},
        {0, {1}, false},
    };
    for (const auto& c : cases) {
        DialLock::Config config;
        config.frames = c.frames;
        config.answer = c.answer;
        if (c.valid) EXPECT_NO_THROW(DialLock(config, listeners)) << c.frames;
        else EXPECT_THROW(DialLock(config, listeners), std::invalid_argument) << c.frames;
    }
}

TEST(DialLockAnswer, DialHandlersAreOneNameForEveryDialOrOnePerDial) {
    SceneListeners listeners;
    // With three dials, one name serves them all and three names go one to a dial; none at all is
    // accepted too. Two or four cannot be matched to the dials and throw.
    for (size_t names : {0u, 1u, 2u, 3u, 4u}) {
        DialLock::Config config;
        config.answer = {1, 2, 3};
        config.dialHandlers.assign(names, "kohv");
        if (names == 2 || names == 4) EXPECT_THROW(DialLock(config, listeners), std::invalid_argument) << names;
        else EXPECT_NO_THROW(DialLock(config, listeners)) << names;
    }
}

TEST_F(DialLockTest, APlacementNamesItsDialsByStemNumberAndEndingWithTheirMirrors) {
    EXPECT_EQ((DialLock::Placement{.stem = "LV9nu", .count = 3, .after = "_2"}.dial(2)), "LV9nu2_2");
    // Names count from 1 but the result from 0, so dials[3] is nu4. Without a mirror ending the
    // mirror pointer stays null.
    const auto dials = DialLock::Placement{.stem = "nu", .count = 4, .mirror = "_dup"}.lookUp(*root);
    ASSERT_EQ(dials.size(), 4u);
    EXPECT_EQ(dials[3].clip, &clip("nu4"));
    EXPECT_EQ(dials[3].mirror, &clip("nu4_dup"));
    EXPECT_EQ((DialLock::Placement{.stem = "nu", .count = 2}.lookUp(*root)[1].mirror), nullptr);
}

TEST_F(DialLockTest, InstallRefusesADialCountThatDiffersFromTheAnswer) {
    EXPECT_THROW(lock->install({{&clip("nu1")}, {&clip("nu2")}}), std::invalid_argument);
}

// Four-position dials whose success puts them on a fifth, solved frame: there they stay.
TEST_F(DialLockTest, ADialBeyondItsTurningFramesStaysWhereItIs) {
    // The fixture's lock gives up the dials first; otherwise two locks would answer the same tap.
    lock->teardown();
    DialLock::Config c;
    c.frames = 4;
    c.answer = {2, 3, 1, 4};
    c.play = recorder();
    DialLock fourWay(c, listeners);
    std::vector<DialLock::Dial> dials;
    for (int i = 1; i <= 4; ++i) dials.push_back({&clip("nu" + std::to_string(i))});
    fourWay.install(dials);
    tap("kastike");
    // The clips have ten frames, so the wrap from 4 to 1 comes from the configured count and not
    // from the end of the clip.
    tapTimes("nu2", 4);
    EXPECT_EQ(clip("nu2").currentFrame(), 1) << "wraps after its fourth frame";
    // Frame 5 lies outside the turning range 1 to 4, so the tap below neither moves the dial nor
    // plays a sound.
    fourWay.setDialsTo(5);
    EXPECT_EQ(clip("nu4").currentFrame(), 5);
    effects.clear();
    tap("nu1");
    EXPECT_EQ(clip("nu1").currentFrame(), 5);
    EXPECT_TRUE(effects.empty());
    fourWay.teardown();
    // leave() tears the fixture's lock down a second time, so a repeated teardown must do no harm.
    leave();
    enter();
    EXPECT_EQ(dialFrames(), (std::vector<int>{1, 1, 1, 1})) << "a later visit starts them at 1";
}

}  // namespace
}  // namespace game::mechanisms

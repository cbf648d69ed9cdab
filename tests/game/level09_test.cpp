// Level 9's cases that its play script cannot show: the clues in the room's content agree with the
// locks' answers, the dials wrap and start over on each visit, the room shows the open box and
// note 4 by the flags, every back button returns to the hub view it came from, and an examined
// note stays examined while another slot is selected.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/levels/level09.h"
#include "level_fixture.h"

namespace game {
namespace {

class Level09Test : public testing::LevelTest<Level09, 9> {
protected:
    void SetUp() override {
        seedCount(10);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv9");
    }
    // Turns a dial until it shows the digit, as a player reads its face; false when no face does.
    bool dialTo(const std::string& dial, char digit) {
        for (int i = 0; i < 12; ++i) {
            if (clipAt(dial).frameCaption() == std::string(1, digit)) return true;
            run("tap " + dial);
        }
        return false;
    }
    // The digits a clue's text gives, in order ("... painted small: 9 5 1", "note: 5183___").
    static std::string digitsIn(const std::string& text) {
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits;
    }
    // Into hub view 2 the way a player comes there: the box opened, then back.
    void toHubView2() {
        level().LV9karpLahti = true;
        run("tap GOLV9fr3");
        run("tap LV9kastike_2");
        run("expect frame LV9fr4");
        run("tap GOLV9fr1");
        run("expect frame LV9fr1");
    }
};

// The picture gives the box's code and the two read notes the lock's, each as the digits its dials
// show: dialled by those faces, each lock opens.
TEST_F(Level09Test, TheCluesInTheRoomOpenBothLocks) {
    run("tap GOLV9fr7");
    const std::string boxCode = digitsIn(at("LV9picture").caption);
    ASSERT_EQ(boxCode.size(), 3u) << at("LV9picture").caption;
    run("tap GOLV9fr1");
    run("tap GOLV9fr3");
    run("tap LV9kastike_2");
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(dialTo("LV9nu" + std::to_string(k) + "_2", boxCode[k - 1])) << k;
    wait(100);
    run("expect frame LV9fr4");
    EXPECT_TRUE(level().LV9karpLahti);
    run("tap GOLV9fr1");

    level().LV9item4 = level().LV9item5 = true;
    bar().setState(4, 3);
    const std::string first = digitsIn(bar().findSlot(4)->frameCaption());
    bar().setState(4, 2);
    bar().setState(5, 3);
    const std::string last = digitsIn(bar().findSlot(5)->frameCaption());
    bar().setState(5, 2);
    const std::string lockCode = first + last;
    ASSERT_EQ(lockCode.size(), 7u) << first << " / " << last;
    run("tap GOLV9fr11");
    run("tap LV9kastike");
    for (int k = 1; k <= 7; ++k) ASSERT_TRUE(dialTo("LV9nu" + std::to_string(k), lockCode[k - 1])) << k;
    wait(100);
    run("expect frame 176");
}

// A dial stepped on from its last frame shows frame 1, its mirror too; and leaving with the panel
// open and the dials turned, the next visit finds the panel hidden and every dial on frame 1.
TEST_F(Level09Test, DialsWrapAndStartOverOnEachVisit) {
    struct Lock {
        const char* hub;
        const char* opener;
        const char* dial;
        const char* close;
        int frames;
    };
    for (const Lock& l : {Lock{"GOLV9fr3", "LV9kastike_2", "LV9nu2_2", "LV9putNumber_2", 10},
                          Lock{"GOLV9fr11", "LV9kastike", "LV9nu4", "LV9putNumber", 11}}) {
        SCOPED_TRACE(l.dial);
        const std::string mirror = std::string(l.dial) + "_big";
        run(std::string("tap ") + l.hub);
        run(std::string("tap ") + l.opener);
        tapTimes(l.dial, l.frames - 1);
        EXPECT_EQ(clipAt(l.dial).currentFrame(), l.frames);
        EXPECT_EQ(clipAt(mirror).currentFrame(), l.frames);
        run(std::string("tap ") + l.dial);
        EXPECT_EQ(clipAt(l.dial).currentFrame(), 1);
        EXPECT_EQ(clipAt(mirror).currentFrame(), 1);
        tapTimes(l.dial, 3);
        run("tap GOLV9fr1");
        run("expect frame lefkalv9");
        run(std::string("tap ") + l.hub);
        EXPECT_FALSE(at(l.dial).visible);
        EXPECT_FALSE(at(l.close).visible);
        EXPECT_EQ(clipAt(l.dial).currentFrame(), 1);
        EXPECT_EQ(clipAt(mirror).currentFrame(), 1);
        run("tap GOLV9fr1");
    }
}

// The box seen from hub view 2: the plate in place, then the key under it, then empty; note 4 seen
// in both hub views from the record's placing until note 4 is taken.
TEST_F(Level09Test, TheHubViewsShowTheOpenBoxAndNote4) {
    EXPECT_EQ(clipAt("LV9ese4_big").currentFrame(), 1);
    toHubView2();
    EXPECT_EQ(clipAt("kast_big").currentFrame(), 1);
    EXPECT_EQ(clipAt("LV9ese4_big").currentFrame(), 1);
    struct Step {
        bool kast, item1, vinyl, item4;
        int box, note;
    };
    for (const Step& s : {Step{true, false, false, false, 2, 1}, Step{true, true, true, false, 3, 2},
                          Step{true, true, true, true, 3, 1}}) {
        level().LV9kast = s.kast;
        level().LV9item1 = s.item1;
        level().LV9vinylPaigas = s.vinyl;
        level().LV9item4 = s.item4;
        run("tap GOLV9fr20");
        run("tap GOLV9fr1");
        run("expect frame LV9fr1");
        EXPECT_EQ(clipAt("kast_big").currentFrame(), s.box);
        EXPECT_EQ(clipAt("LV9ese4_big").currentFrame(), s.note);
    }
    level().LV9item4 = false;
    run("tap GOLV9fr3");
    run("tap GOLV9fr3_4");
    run("tap GOLV9fr1");
    run("expect frame lefkalv9");
    EXPECT_EQ(clipAt("LV9ese4_big").currentFrame(), 2);
}

// Every hub hotspot's close-up leads back to the hub view it was entered from.
TEST_F(Level09Test, EveryBackButtonReturnsToTheHubViewItCameFrom) {
    struct Place {
        const char* hotspot;
        const char* label;
    };
    const std::vector<Place> places = {{"GOLV9fr7", "LV9fr7"},   {"GOLV9fr8", "LV9fr8"},   {"GOLV9fr11", "LV9fr11"},
                                       {"GOLV9fr14", "LV9fr14"}, {"GOLV9fr16", "LV9fr16"}, {"GOLV9fr18", "LV9fr18"},
                                       {"GOLV9fr20", "LV9fr20"}};
    for (const char* hub : {"lefkalv9", "LV9fr1"}) {
        if (std::string(hub) == "LV9fr1") toHubView2();
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(hub) + " " + p.hotspot);
            run(std::string("tap ") + p.hotspot);
            run(std::string("expect frame ") + p.label);
            run("tap GOLV9fr1");
            run(std::string("expect frame ") + hub);
        }
    }
    // The book moved and the record placed lead straight to their later views, from either hub.
    level().LV9raamat = level().LV9vinylPaigas = true;
    run("tap GOLV9fr16");
    run("expect frame LV9fr17");
    run("tap GOLV9fr1");
    run("tap GOLV9fr18");
    run("expect frame LV9fr19");
    run("tap GOLV9fr1");
    run("expect frame LV9fr1");
}

// Note 4 examined, then the key selected: the key is lit, note 4 stays examined and unlit, note 5
// cannot be opened, and the next tap on note 4 closes it and leaves the key lit.
TEST_F(Level09Test, AnExaminedNoteOutlastsAnotherSelection) {
    bar().setState(1, 2);
    bar().setState(4, 2);
    bar().setState(5, 2);
    run("tap LV9asi4");
    run("expect slot 4 3");
    run("expect sound valikItem");
    run("tap LV9asi1");
    run("expect lit 1");
    run("expect unlit 4");
    run("expect slot 4 3");
    run("tap LV9asi5");
    run("expect slot 5 2");
    run("expect unlit 5");
    run("expect lit 1");
    run("tap LV9asi4");
    run("expect slot 4 2");
    run("expect unlit 4");
    run("expect lit 1");
    run("expect sound valikItemBC");
    // Slots 1 to 3 have no examined state, and their used states take no tap.
    for (int k = 1; k <= 3; ++k) {
        bar().setState(k, 4);
        bar().setLit(k, false);
        run("tap LV9asi" + std::to_string(k));
        EXPECT_FALSE(bar().lit(k)) << k;
        EXPECT_EQ(bar().state(k), 4) << k;
    }
}

}  // namespace
}  // namespace game

// Level 1's item uses and item 3's close look in the slot states that the room's one chain of items
// never brings about in play (the key and the apple are never held together, nor either of them
// with item 3): the door and the scales test only their own slot, and the examined item stays
// examined while another slot is selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level01.h"
#include "game/timeline_layout.h"
#include "level_fixture.h"

namespace game {
namespace {

class Level01Test : public testing::LevelTest<Level01, 1> {
protected:
    void SetUp() override {
        startOnMainMenu();
        run("tap playBut");
    }
};

// Stricter than the start-up check, which fails only a hotspot covered wholly: in the menus and
// on every frame of the room, nothing drawn above a hotspot overlaps it at all.
TEST_F(Level01Test, NothingIsDrawnOverAHotspotOfTheMenusOrTheRoom) {
    const int last = framesOfLevel(1).last();
    for (const auto& c : runtime().instanceUses().coverings(runtime().stageData())) {
        if (c.frame > last) continue;
        std::string above;
        for (const auto& a : c.above) above += " " + a;
        ADD_FAILURE() << "'" << c.path << "' on frame " << c.frame << " lies under" << above;
    }
}

struct WrongItem {
    const char* what;
    const char* goButton;  // from hub view 1
    const char* place;     // its label and the hotspot that wants an item
    const char* hotspot;
    int lit;
};

TEST_F(Level01Test, TheDoorAndTheScalesTakeOnlyTheirOwnItem) {
    const std::vector<WrongItem> cases = {
        {"door, key held but not selected", "GOlv1fr11", "lv1fr11", "GOlv1fr12", 0},
        {"door, apple selected", "GOlv1fr11", "lv1fr11", "GOlv1fr12", 2},
        {"scales, key selected", "GOlv1fr13", "lv1fr13", "GOlv1fr14", 1},
        {"scales, nothing selected", "GOlv1fr13", "lv1fr13", "GOlv1fr14", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(std::string("tap ") + c.goButton);
        run(std::string("expect frame ") + c.place);
        hold({2, 2, 1}, c.lit);
        run(std::string("tap ") + c.hotspot);
        run(std::string("expect frame ") + c.place);
        run("expect sound walkPast");
        EXPECT_EQ(bar().state(1), 2);
        EXPECT_EQ(bar().state(2), 2);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(bar().lit(k), k == c.lit) << "slot " << k;
        EXPECT_FALSE(level().LV1votiSees);
        EXPECT_FALSE(level().LV1kaalud);
        run("tap GOlv1fr1");
        run("expect frame lefkalv1");
    }
}

TEST_F(Level01Test, SelectingAnotherItemLeavesItem3ExaminedButUnlit) {
    hold({2, 1, 3}, 3);
    run("tap LV1asi1");
    run("expect lit 1");
    run("expect unlit 3");
    run("expect slot 3 3");
    // The next tap returns it without selecting it; the key stays selected.
    run("tap LV1asi3");
    run("expect slot 3 2");
    run("expect unlit 3");
    run("expect lit 1");
    run("expect sound valikItem");
    // One more tap looks at it closely again, and the key goes off.
    run("tap LV1asi3");
    run("expect slot 3 3");
    run("expect lit 3");
    run("expect unlit 1");
}

TEST_F(Level01Test, SlotsNeverFilledAndUsedItemsDoNothing) {
    hold({4, 4, 4});
    run("tap GOlv1fr8");
    for (const char* slot : {"LV1asi1", "LV1asi2", "LV1asi3", "LV1asi4", "LV1asi5"}) {
        run(std::string("tap ") + slot);
        run("expect sound walkPast");
    }
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(bar().lit(k)) << "slot " << k;
    EXPECT_EQ(bar().state(3), 4);
}

}  // namespace
}  // namespace game

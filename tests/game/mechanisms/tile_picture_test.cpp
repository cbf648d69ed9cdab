/*
 * Checks a picture of three tiles that taps turn by quarters until all stand at 0, when a checker
 * on the next displayed frame reports it solved. The solved callback sets maal, which closes the
 * gate the picture asks, so the report comes once. Installing puts the tiles back at their start
 * angles, so turns made on one visit do not carry over to the next. The last test checks which
 * start angles the constructor accepts.
 */
#include "game/mechanisms/tile_picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "mechanism_fixture.h"

namespace game::mechanisms {
namespace {

// Frame 1: three tiles turning about their centres, the middle one with a part of its own art,
// over a hotspot that a tap reaches once the tiles stop taking taps; frame 2 the next scene.
const char* kPictureScene = R"({"frameCount": 2, "instances": [
  {"name": "under", "kind": "button", "frames": 1, "rect": [0, 0, 800, 400]},
  {"name": "pz1", "kind": "clip", "frames": 1, "rect": [100, 100, 80, 80], "pivot": "center"},
  {"name": "pz2", "kind": "clip", "frames": 1, "rect": [200, 100, 80, 80], "pivot": "center",
   "clip": {"frames": ["tile"], "children": [{"name": "art", "kind": "clip", "rect": [0, 0, 80, 80]}]}},
  {"name": "pz3", "kind": "clip", "frames": 1, "rect": [300, 100, 80, 80], "pivot": "center"}]})";

class TilePictureTest : public testing::MechanismTest {
protected:
    bool maal = false;
    int solvedCount = 0;
    std::optional<TilePicture> picture;

    void SetUp() override {
        MechanismTest::SetUp();
        load(kPictureScene);
        // A tap leads from 0 to 90, 180, -90 and back to 0, so these start angles need 2, 1 and 3
        // taps to come upright.
        picture.emplace(TilePicture::Config{{180, -90, 90}, Fx::scratch, [this] { return !maal; },
                                            [this] {
                                                ++solvedCount;
                                                maal = true;
                                            },
                                            recorder()},
                        listeners);
        enter();
    }
    void TearDown() override {
        picture.reset();
        MechanismTest::TearDown();
    }

    void enter() {
        root->gotoAndStop(1);
        // The order matters: the tiles take the configured start angles by position, pz1 getting
        // 180, pz2 -90 and pz3 90.
        picture->install({&root->get("pz1"), &root->get("pz2"), &root->get("pz3")});
    }
    double angle(const char* tile) { return root->get(tile).rotation; }
};

TEST_F(TilePictureTest, EachTapTurnsAQuarterThroughZeroNinetyOneEightyMinusNinety) {
    // Replaces the start angle of 180, so that the four taps show the cycle from its beginning.
    root->get("pz1").rotation = 0;
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        tap("pz1");
        seen.push_back(angle("pz1"));
    }
    EXPECT_EQ(seen, (std::vector<double>{90, 180, -90, 0}));
    EXPECT_EQ(effects, std::vector<std::string>(4, "scratch"));

    // The press lands on the child clip and still has to turn the tile around it, here from -90 to
    // 0.
    tap("pz2.art");
    EXPECT_EQ(angle("pz2"), 0) << "a touch on a tile's part turns the tile";
    root->get("pz3").rotation = 45;
    tap("pz3");
    EXPECT_EQ(angle("pz3"), 45) << "an angle of none of the four takes no turn";
    // Four turns of pz1 and one of pz2; the tap on the tile at 45 played nothing.
    EXPECT_EQ(effects.size(), 5u);
}

TEST_F(TilePictureTest, SolvedOnTheNextFrameOnlyWhenEveryTileIsUpright) {
    tapTimes("pz1", 2);
    tapTimes("pz2", 1);
    frame();
    EXPECT_EQ(solvedCount, 0) << "one tile still at 90";
    // Two taps take pz3 from 90 through 180 to -90, still one short of upright.
    tapTimes("pz3", 2);
    frame();
    EXPECT_EQ(solvedCount, 0);
    tap("pz3");
    EXPECT_EQ(solvedCount, 0) << "not within the tap";
    frame();
    // All tiles are still at 0 on this second frame, so the closed gate alone prevents another
    // report.
    frame();
    EXPECT_EQ(solvedCount, 1) << "the gate keeps a solved picture from acting again";
}

TEST_F(TilePictureTest, EveryVisitStartsFromTheStartAngles) {
    EXPECT_EQ(angle("pz1"), 180);
    EXPECT_EQ(angle("pz2"), -90);
    EXPECT_EQ(angle("pz3"), 90);
    // Turns two tiles away from their start angles, so the checks after the return prove a reset.
    tap("pz1");
    tap("pz2");
    listeners.removeAll();
    picture->teardown();
    root->gotoAndStop(2);
    enter();
    EXPECT_EQ(angle("pz1"), 180);
    EXPECT_EQ(angle("pz2"), -90);
}

TEST_F(TilePictureTest, InsensitiveTilesLetTapsThroughToWhatLiesBeneath) {
    int under = 0;
    // The hotspot covers the area of all the tiles, so a tap they no longer take arrives here,
    // whether aimed at a tile or at the art inside one.
    root->get("under").addEventListener(rt::events::MouseDown, "under", [&](rt::Event&) { ++under; });
    picture->makeInsensitive();
    tap("pz1");
    tap("pz2.art");
    EXPECT_EQ(angle("pz1"), 180);
    EXPECT_EQ(angle("pz2"), -90);
    EXPECT_EQ(under, 2);
}

TEST(TilePictureAngles, AStartAngleThatNoTapBringsUprightIsRefused) {
    SceneListeners listeners;
    // 270 looks the same as -90 on the screen, but it is not one of the four angles the cycle
    // knows, so a tap would never turn it; the same goes for 45.
    EXPECT_THROW(TilePicture(TilePicture::Config{{180, 270}, Fx::scratch, {}, {}, {}}, listeners),
                 std::invalid_argument);
    EXPECT_THROW(TilePicture(TilePicture::Config{{45}, Fx::scratch, {}, {}, {}}, listeners), std::invalid_argument);
    EXPECT_NO_THROW(TilePicture(TilePicture::Config{{180, -90, 90, 0}, Fx::scratch, {}, {}, {}}, listeners));
}

}  // namespace
}  // namespace game::mechanisms

#include "game/levels/level02.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kPumpScene = 9;
constexpr int kPlateScene = 14;
constexpr int kKey = 1;
constexpr int kTapHandle = 2;
constexpr int kTool = 3;
constexpr int kItem4 = 4;
constexpr int kPump = 5;
constexpr int kHeld = 2;
constexpr const char* kPumpSpot = "GOLV2fr10";
constexpr int kPumpedOut = 2;
constexpr mechanisms::ScrewPlate::Placement kScrews{.screwPrefix = "LV2kr"};

}  // namespace

Level02::Level02(GameTimeline& game) : Level(game, 2), plate_(screwPlate(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
}

std::vector<Level02::Hotspot> Level02::hotspotTable() {
    return {
        // The hub views; hub view 2 has the tap handle fitted.
        {1, "GOLV2fr4", "LV2fr4_fnc", walk(Fx::walkPast, "LV2fr4")},
        {2, "GOLV2fr4", "LV2fr4_fnc2", [this] { LV2fr4_fnc2(); }},
        {"GOLV2fr7", {{1, "LV2fr7_fnc"}, {2, "LV2fr7_fnc2"}}, walk(Fx::walkPast, "LV2fr7")},
        {"GOLV2fr9", {{1, "LV2fr9_fnc"}, {2, "LV2fr9_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV2item3, "LV2fr9"}, {LV2item3, "LV2fr10"}}); }},
        {"GOLV2fr11", {{1, "LV2fr11_fnc"}, {2, "LV2fr11_fnc2"}}, walk(Fx::walkPast, "LV2fr11")},
        {"GOLV2fr14", {{1, "LV2fr14_fnc"}, {2, "LV2fr14_fnc2"}},
         [this] {
             go(Fx::walkPast,
                {{!LV2vetsuKaas, "LV2fr14"}, {LV2vetsuKaas && !LV2item4, "LV2fr15"}, {LV2item4, "LV2fr16"}});
         }},
        {"GOLV2fr17", {{1, "LV2fr17_fnc"}, {2, "LV2fr17_fnc2"}},
         [this] {
             go(Fx::walkPast,
                {{!LV2plaatMaas, "LV2fr17"}, {LV2plaatMaas && !LV2item2, "LV2fr18"}, {LV2item2, "LV2fr19"}});
         }},
        // The door-open view.
        {3, "GOLV2fr7", "LV2fr7_end", [this] { levelExit(); }},
        // The tub.
        {4, "GOLV2fr5", "LV2fr5_fnc", [this] { LV2fr5_fnc(); }},
        {5, "GOLV2fr6", "LV2fr6_fnc", [this] { LV2fr6_fnc(); }},
        {6, "GOLV2fr20", "LV2fr20_fnc", take(kKey, kHeld, LV2item1, "LV2fr20")},
        // The door.
        {7, "GOLV2fr8", "LV2fr8_fnc", [this] { LV2fr8_fnc(); }},
        // The pump spot.
        {kPumpScene, kPumpSpot, "LV2fr10_fnc", [this] { LV2fr10_fnc(); }},
        // The cabinet.
        {11, "GOLV2fr12", "LV2fr12_fnc", [this] { go(Fx::ava_kapp, {{!LV2pump, "LV2fr12"}, {"LV2fr13"}}); }},
        {12, "GOLV2fr13", "LV2fr13_fnc", take(kPump, kHeld, LV2pump, "LV2fr13")},
        {12, "GOLV2fr11_bk", "LV2fr11_bk_fnc", walk(Fx::ava_kapp, "LV2fr11")},
        {13, "GOLV2fr11_bk2", "LV2fr11_bk_fnc2", walk(Fx::ava_kapp, "LV2fr11")},
        // Behind the screw plate's cover.
        {15, "GOLV2fr16", "LV2fr16_fnc", take(kItem4, kHeld, LV2item4, "LV2fr16")},
        // The floor plate.
        {17, "GOLV2fr18", "LV2fr18_fnc", [this] { LV2fr18_fnc(); }},
        {18, "GOLV2fr19", "LV2fr19_fnc", take(kTapHandle, kHeld, LV2item2, "LV2fr19")},
        // Every close-up's back button: hub view 1 until the tap handle is fitted, hub view 2 until
        // the key is in the door, the door-open view from then on. Leaving the unlocked door opens
        // it onto the door-open view.
        {"GOLV2fr1",
         {{4, "LV2fr1_fnc1"}, {5, "LV2fr1_fnc2"}, {6, "LV2fr1_fnc3"}, {7, "LV2fr1_fnc4"}, {9, "LV2fr1_fnc6"},
          {10, "LV2fr1_fnc7"}, {11, "LV2fr1_fnc8"}, {12, "LV2fr1_fnc9"}, {13, "LV2fr1_fnc10"},
          {14, "LV2fr1_fnc11"}, {15, "LV2fr1_fnc12"}, {16, "LV2fr1_fnc13"}, {17, "LV2fr1_fnc14"},
          {18, "LV2fr1_fnc15"}, {19, "LV2fr1_fnc16"}, {20, "LV2fr1_fnc17"}},
         [this] { back({{!LV2kraan, "lefkalv2"}, {LV2kraan && !LV2votiSees, "LV2fr2"}, {LV2votiSees, "LV2fr3"}}); }},
        {8, "GOLV2fr1", "LV2fr1_fnc5", walk({Fx::walkBak, Fx::uksAvaneb}, "LV2fr3")},
    };
}

// The scenes that do more than add their hotspots. The plate's restore, its checker and its
// screws come before the back button.
std::vector<Level02::Scene> Level02::sceneTable() {
    return {
        {kPumpScene,
         [this] {
             kontraCH9();
             setUpHotspots(kPumpScene);
         }},
        {kPlateScene,
         [this] {
             LV2puhhCH14();
             plate_.install(kScrews.lookUp(game_));
             setUpHotspots(kPlateScene);
         },
         [this] { plate_.teardown(); }},
    };
}

void Level02::fit(int slot, bool& done, const Sounds& sounds, const char* label) {
    if (!inventory.lit(slot) || done) return;
    done = true;
    inventory.use(slot);
    play(sounds);
    leave(Target(label));
}

void Level02::LV2fr4_fnc2() {
    go(Fx::walkPast, {{LV2kraan && !LV2vesiVannis, "LV2fr5"},
                      {LV2vesiVannis && !LV2item1, "LV2fr6"},
                      {LV2vesiVannis && LV2item1, "LV2fr20"}});
}

void Level02::LV2fr5_fnc() {
    fit(kTapHandle, LV2kraan, looped(Fx::putPlace, 2), "LV2fr5");
}

void Level02::LV2fr6_fnc() {
    LV2vesiVannis = true;
    play(Fx::waterVoolab);
    leave(Target("LV2fr6"));
}

// The door takes the key only while the key's slot is selected.
void Level02::LV2fr8_fnc() {
    if (!inventory.lit(kKey)) return;
    play(Fx::keyPut);
    LV2votiSees = true;
    inventory.use(kKey);
    leave(Target::next());
}

// The first tap with the pump selected pumps the spot dry and stays; the next takes the tool.
void Level02::LV2fr10_fnc() {
    if (!LV2pumbatud && inventory.lit(kPump)) {
        LV2pumbatud = true;
        inventory.use(kPump);
        clip(kPumpSpot).gotoAndStop(kPumpedOut);
        play(Fx::pumpVesi);
    } else if (LV2pumbatud && !LV2item3) {
        inventory.pickUp(kTool, kHeld, LV2item3);
        leave(Target::next());
    }
}

void Level02::LV2fr18_fnc() {
    fit(kItem4, LV2plaatMaas, looped(Fx::liiguta_midagi, 2), "LV2fr18");
}

void Level02::kontraCH9() {
    if (LV2pumbatud) clip(kPumpSpot).gotoAndStop(kPumpedOut);
}

void Level02::LV2puhhCH14() {
    plate_.restore(kScrews.lookUp(game_));
}

// The four screws come out while the tool is selected; once all are out the cover comes off,
// uses up the tool and shows what lies behind it.
mechanisms::ScrewPlate::Config Level02::screwPlate() {
    return {.removed = {LV2k1, LV2k2, LV2k3, LV2k4},
            .done = LV2vetsuKaas,
            .toolSelected = [this] { return inventory.lit(kTool); },
            .useTool = [this] { inventory.use(kTool); },
            .completionSound = Fx::concrMove,
            .leave = [this] { leave(Target::next()); },
            .play = effects(),
            .handlers = {.screws = {"ju1s", "ju2s", "ju3s", "ju4s"}, .checker = "hohh"}};
}

void Level02::declareSceneUses(rt::InstanceUses& uses) {
    kScrews.declareUses(uses, frameOfScene(kPlateScene));
}

void Level02::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV2kraan);
    GAME_MEMBER(r, LV2votiSees);
    GAME_MEMBER(r, LV2pump);
    GAME_MEMBER(r, LV2pumbatud);
    GAME_MEMBER(r, LV2item1);
    GAME_MEMBER(r, LV2item2);
    GAME_MEMBER(r, LV2item3);
    GAME_MEMBER(r, LV2item4);
    GAME_MEMBER(r, LV2k1);
    GAME_MEMBER(r, LV2k2);
    GAME_MEMBER(r, LV2k3);
    GAME_MEMBER(r, LV2k4);
    GAME_MEMBER(r, LV2vetsuKaas);
    GAME_MEMBER(r, LV2plaatMaas);
    GAME_MEMBER(r, LV2vesiVannis);
}

}  // namespace game

#include "game/levels/level05.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kChestScene = 5;
constexpr int kPourScene = 13;
constexpr int kDoorKey = 1;
constexpr int kWine = 2;
constexpr int kDiamond = 3;
constexpr int kTorch = 4;
constexpr int kChestKey = 5;
constexpr int kHeld = 2;
constexpr int kTorchLit = 3;
// The chest's contents seen from the room once its dial lock is solved.
constexpr int kChestSolved = 2;
// The solved panel with the door key, and without it.
constexpr int kPanelWithKey = 1;
constexpr int kPanelEmpty = 2;
constexpr mechanisms::DialLock::Placement kDials{.stem = "LV5Num", .count = 4};

}  // namespace

Level05::Level05(GameTimeline& game) : Level(game, 5), dials_(chestLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
}

std::vector<Level05::Hotspot> Level05::hotspotTable() {
    return {
        // Hub views 1 and 2.
        {"GOLV5fr3", {{1, "LV5fr3_fnc"}, {2, "LV5fr3_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV5chestAvatud, "LV5fr3"}, {"LV5fr4"}}); }},
        {"GOLV5fr5", {{1, "LV5fr5_fnc"}, {2, "LV5fr5_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV5polenud, "LV5fr5"}, {"LV5fr6"}}); }},
        {"GOLV5fr7", {{1, "LV5fr7_fnc"}, {2, "LV5fr7_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV5item3, "LV5fr7"}, {"LV5fr8"}}); }},
        {"GOLV5fr9", {{1, "LV5fr9_fnc"}, {2, "LV5fr9_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV5item4, "LV5fr9"}, {"LV5fr10"}}); }},
        {"GOLV5fr11", {{1, "LV5fr11_fnc"}, {2, "LV5fr11_fnc2"}}, walk(Fx::walkPast, "LV5fr11")},
        {"GOLV5fr12", {{1, "LV5fr12_fnc"}, {2, "LV5fr12_fnc2"}}, walk(Fx::walkPast, "LV5fr12")},
        {"GOLV5fr13", {{1, "LV5fr13_fnc"}, {2, "LV5fr13_fnc2"}}, walk(Fx::walkPast, "LV5fr13")},
        {"GOLV5fr18", {{1, "LV5fr18_fnc"}, {2, "LV5fr18_fnc2"}}, walk(Fx::walkPast, "LV5fr18")},
        // The door-open view.
        {3, "GOLV5fr18", "LV5fr18_end", [this] { levelExit(); }},
        // The chest, the burn spot, the diamond, the torch, the fire and the pouring place.
        {4, "GOLV5fr4", "LV5fr4_fnc", [this] { LV5fr4_fnc(); }},
        {6, "GOLV5fr6", "LV5fr6_fnc", [this] { LV5fr6_fnc(); }},
        {8, "GOLV5fr8", "LV5fr8_fnc", take(kDiamond, kHeld, LV5item3)},
        {10, "GOLV5fr10", "LV5fr10_fnc", take(kTorch, kHeld, LV5item4)},
        {12, "LV5tuld", "LV5tuld_fnc", [this] { LV5tuld_fnc(); }},
        {kPourScene, "LV5valamine", "LV5valamine_fnc", [this] { LV5valamine_fnc(); }},
        // The wall; its close-ups, scenes 15 to 18, each lead back to it by their second hotspot.
        {14, "GOLV5fr14", "LV5fr14_fnc", [this] { LV5fr14_fnc(); }},
        {15, "GOLV5fr15", "LV5fr15_fnc", [this] { LV5fr15_fnc(); }},
        {16, "GOLV5fr16", "LV5fr16_fnc", [this] { LV5fr16_fnc(); }},
        {17, "GOLV5fr17", "LV5fr17_fnc", take(kWine, kHeld, LV5item2)},
        {15, "GOLV5fr13_bk", "LV5fr13_bk_fnc", walk(Fx::liiguta_midagi, "LV5fr13")},
        {16, "GOLV5fr13_bk2", "LV5fr13_bk2_fnc", walk(Fx::liiguta_midagi, "LV5fr13")},
        {17, "GOLV5fr13_bk3", "LV5fr13_bk3_fnc", walk(Fx::liiguta_midagi, "LV5fr13")},
        {18, "GOLV5fr13_bk4", "LV5fr13_bk4_fnc", walk(Fx::liiguta_midagi, "LV5fr13")},
        // The door.
        {19, "GOLV5fr19", "LV5fr19_fnc", [this] { LV5fr19_fnc(); }},
        // Every close-up's back button: the hub view the chest picks. The unlocked door's opens
        // the door onto the door-open view.
        {"GOLV5fr1",
         {{4, "LV5fr1_fnc1"}, {5, "LV5fr1_fnc2"}, {6, "LV5fr1_fnc3"}, {7, "LV5fr1_fnc4"}, {8, "LV5fr1_fnc5"},
          {9, "LV5fr1_fnc6"}, {10, "LV5fr1_fnc7"}, {11, "LV5fr1_fnc8"}, {12, "LV5fr1_fnc9"},
          {13, "LV5fr1_fnc10"}, {14, "LV5fr1_fnc11"}, {15, "LV5fr1_fnc12"}, {16, "LV5fr1_fnc13"},
          {17, "LV5fr1_fnc14"}, {18, "LV5fr1_fnc15"}, {19, "LV5fr1_fnc16"}},
         [this] { back({{!LV5chestAvatud, "lefkalv5"}, {"LV5fr1"}}); }},
        {20, "GOLV5fr1", "LV5fr1_fnc17", walk({Fx::uksAvaneb, Fx::walkBak}, "LV5fr2")},
    };
}

// The scenes that do more than add their hotspots. Hub view 1 never shows the chest's contents;
// hub view 2 and the door-open view show them as the dial lock left them.
std::vector<Level05::Scene> Level05::sceneTable() {
    return {
        {1,
         [this] {
             part("LV5chestSisu").visible = false;
             setUpHotspots(1);
             LV5checkCH1();
         }},
        {2,
         [this] {
             part("LV5chestSisu").visible = true;
             LV5checkCH2();
             setUpHotspots(2);
         }},
        {3,
         [this] {
             part("LV5chestSisu").visible = true;
             LV5checkCH3();
             setUpHotspots(3);
         }},
        {kChestScene, [this] { setUpChest(); }, [this] { dials_.teardown(); }},
        {kPourScene,
         [this] {
             // The pour comes to rest on the chest key by itself.
             auto& pour = clip("LV5valamine");
             pour.addFrameScript(kPoured, [&pour] { pour.stop(); });
             LV5checkCH13();
             setUpHotspots(kPourScene);
         }},
    };
}

// The pouring place as the flags leave it: the key lying there after the pour, the place empty
// once it is taken, else as it stands.
void Level05::showPour(std::string_view name) {
    if (LV5valatud && !LV5item5)
        clip(name).gotoAndStop(kPoured);
    else if (LV5item5)
        clip(name).gotoAndStop(kKeyTaken);
}

void Level05::LV5checkCH1() {
    showPour("LV5valamine_big");
}

void Level05::LV5checkCH2() {
    showPour("LV5valamine_big");
    if (LV5lahendatud) clip("LV5chestSisu").gotoAndStop(kChestSolved);
}

// The door-open view shows the room as hub view 2 does.
void Level05::LV5checkCH3() {
    LV5checkCH2();
}

void Level05::LV5checkCH13() {
    showPour("LV5valamine");
}

void Level05::LV5fr4_fnc() {
    if (!inventory.lit(kChestKey)) {
        play(Fx::locked);
        return;
    }
    LV5chestAvatud = true;
    inventory.use(kChestKey);
    play(Fx::unlock);
    leave(Target::next());
}

// The burn spot takes only the torch lit at the fire.
void Level05::LV5fr6_fnc() {
    if (!inventory.selected(kTorch, kTorchLit)) return;
    LV5polenud = true;
    play(Fx::torch);
    inventory.use(kTorch);
    leave(Target::next());
}

// Lighting a torch already lit lights it again.
void Level05::LV5tuld_fnc() {
    const int state = inventory.state(kTorch);
    if (!inventory.lit(kTorch) || (state != kHeld && state != kTorchLit)) return;
    play(Fx::torch);
    inventory.setState(kTorch, kTorchLit);
    inventory.setLit(kTorch, false);
}

// Before the pour the selected wine starts it; once the pour has come to rest the key can be
// taken; a tap while it runs, or after the key is gone, does nothing.
void Level05::LV5valamine_fnc() {
    auto& pour = clip("LV5valamine");
    if (!LV5valatud && inventory.lit(kWine)) {
        LV5valatud = true;
        pour.gotoAndPlay(kPourStart);
        play(Fx::pourWine);
        inventory.use(kWine);
    } else if (LV5valatud && pour.currentFrame() == kPoured) {
        inventory.pickUp(kChestKey, kHeld, LV5item5);
        pour.nextFrame();
    }
}

// The wall opens onto its first unfinished step.
void Level05::LV5fr14_fnc() {
    go(Fx::liiguta_midagi, {{!LV5teemantPaigas, "LV5fr14"},
                            {LV5teemantPaigas && !LV5tellisEest, "LV5fr15"},
                            {LV5tellisEest && !LV5item2, "LV5fr16"},
                            {LV5item2, "LV5fr17"}});
}

void Level05::LV5fr15_fnc() {
    if (!inventory.lit(kDiamond)) return;
    LV5teemantPaigas = true;
    inventory.use(kDiamond);
    play(Fx::putPlace);
    leave(Target::next());
}

void Level05::LV5fr16_fnc() {
    LV5tellisEest = true;
    play(Fx::cracker);
    leave(Target::next());
}

void Level05::LV5fr19_fnc() {
    if (!inventory.lit(kDoorKey)) return;
    play(Fx::keyPut);
    inventory.use(kDoorKey);
    leave(Target::next());
}

// The dials turn through 3 frames; the code is burnt under the burn spot, and the lock opens only
// once that spot is burnt.
mechanisms::DialLock::Config Level05::chestLock() {
    return {.frames = 3,
            .answer = {3, 2, 1, 3},
            .dialSound = Fx::swis,
            .gate = [this] { return LV5polenud; },
            .solved = [this] { return LV5lahendatud; },
            .onOpen = [this] { LV5kass(); },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV5kohv"},
            .checker = "LV5kass"};
}

void Level05::setUpChest() {
    part("LV5pSolved").visible = false;
    setUpHotspots(kChestScene);
    dials_.install(kDials.lookUp(game_));
    LV5checkH5();
    tap("LV5pSolved", "LV5pSolved_fnc", [this] { LV5pSolved_fnc(); });
}

// Solved: the panel with the door key instead of the dials, and the player stays in the chest.
void Level05::LV5kass() {
    LV5lahendatud = true;
    part("LV5pSolved").visible = true;
    play(Fx::liiguta_midagi);
    hideDials();
    dials_.removeChecker();
}

void Level05::LV5checkH5() {
    if (LV5lahendatud && !LV5item1)
        showPanel(kPanelWithKey);
    else if (LV5lahendatud && LV5item1)
        showPanel(kPanelEmpty);
}

void Level05::showPanel(int frame) {
    auto& panel = clip("LV5pSolved");
    panel.gotoAndStop(frame);
    panel.visible = true;
    hideDials();
}

void Level05::hideDials() {
    for (auto* dial : kDials.parts(game_)) dial->visible = false;
}

void Level05::LV5pSolved_fnc() {
    if (LV5item1) return;
    inventory.pickUp(kDoorKey, kHeld, LV5item1);
    clip("LV5pSolved").gotoAndStop(kPanelEmpty);
}

void Level05::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(1), frameOfScene(3), "LV5chestSisu");
    uses.require(frameOfScene(1), frameOfScene(3), "LV5valamine_big");
    const int chest = frameOfScene(kChestScene);
    kDials.declareUses(uses, chest);
    uses.require(chest, "LV5pSolved");
}

void Level05::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV5item1);
    GAME_MEMBER(r, LV5item2);
    GAME_MEMBER(r, LV5item3);
    GAME_MEMBER(r, LV5item4);
    GAME_MEMBER(r, LV5item5);
    GAME_MEMBER(r, LV5chestAvatud);
    GAME_MEMBER(r, LV5teemantPaigas);
    GAME_MEMBER(r, LV5tellisEest);
    GAME_MEMBER(r, LV5valatud);
    GAME_MEMBER(r, LV5polenud);
    GAME_MEMBER(r, LV5lahendatud);
}

}  // namespace game

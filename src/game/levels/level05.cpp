#include "game/levels/level05.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 20;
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
// The solved panel without the door key.
constexpr int kPanelEmpty = 2;
const char* const kDials[] = {"LV5Num1", "LV5Num2", "LV5Num3", "LV5Num4"};

}  // namespace

Level05::Level05(GameTimeline& game)
    : Level(game, 5), dials_(chestLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    scenes[0] = {1, [this] {
        part("LV5chestSisu").visible = false;
        setUpHotspots(1);
        LV5checkCH1();
    }};
    scenes[1] = {2, [this] {
        part("LV5chestSisu").visible = true;
        LV5checkCH2();
        setUpHotspots(2);
    }};
    scenes[2] = {3, [this] {
        part("LV5chestSisu").visible = true;
        LV5checkCH3();
        setUpHotspots(3);
    }};
    scenes[kChestScene - 1] = {kChestScene, [this] { setUpChest(); }, [this] { dials_.teardown(); }};
    scenes[kPourScene - 1] = {kPourScene, [this] {
        // The pour comes to rest on the chest key by itself.
        auto& pour = clip("LV5valamine");
        pour.addFrameScript(kPoured, [&pour] { pour.stop(); });
        LV5checkCH13();
        setUpHotspots(kPourScene);
    }};
    defineScenes(std::move(scenes));
}

std::vector<Level05::Hotspot> Level05::hotspotTable() {
    std::vector<Hotspot> t;
    // Hub views 1 and 2 carry the same eight hotspots; scene 2's handlers end in 2.
    for (int hub : {1, 2}) {
        const std::string end = hub == 1 ? "" : "2";
        auto add = [&](const char* path, const char* handler, std::function<void()> run) {
            t.push_back({hub, path, handler + end, std::move(run)});
        };
        add("GOLV5fr3", "LV5fr3_fnc", [this] { go(Fx::walkPast, {{!LV5chestAvatud, "LV5fr3"}, {"LV5fr4"}}); });
        add("GOLV5fr5", "LV5fr5_fnc", [this] { go(Fx::walkPast, {{!LV5polenud, "LV5fr5"}, {"LV5fr6"}}); });
        add("GOLV5fr7", "LV5fr7_fnc", [this] { go(Fx::walkPast, {{!LV5item3, "LV5fr7"}, {"LV5fr8"}}); });
        add("GOLV5fr9", "LV5fr9_fnc", [this] { go(Fx::walkPast, {{!LV5item4, "LV5fr9"}, {"LV5fr10"}}); });
        add("GOLV5fr11", "LV5fr11_fnc", walk(Fx::walkPast, "LV5fr11"));
        add("GOLV5fr12", "LV5fr12_fnc", walk(Fx::walkPast, "LV5fr12"));
        add("GOLV5fr13", "LV5fr13_fnc", walk(Fx::walkPast, "LV5fr13"));
        add("GOLV5fr18", "LV5fr18_fnc", walk(Fx::walkPast, "LV5fr18"));
    }
    t.insert(t.end(), {
        {3, "GOLV5fr18", "LV5fr18_end", [this] { LV5fr18_end(); }},
        {4, "GOLV5fr4", "LV5fr4_fnc", [this] { LV5fr4_fnc(); }},
        {6, "GOLV5fr6", "LV5fr6_fnc", [this] { LV5fr6_fnc(); }},
        {8, "GOLV5fr8", "LV5fr8_fnc", [this] { LV5fr8_fnc(); }},
        {10, "GOLV5fr10", "LV5fr10_fnc", [this] { LV5fr10_fnc(); }},
        {12, "LV5tuld", "LV5tuld_fnc", [this] { LV5tuld_fnc(); }},
        {13, "LV5valamine", "LV5valamine_fnc", [this] { LV5valamine_fnc(); }},
        {14, "GOLV5fr14", "LV5fr14_fnc", [this] { LV5fr14_fnc(); }},
        {15, "GOLV5fr15", "LV5fr15_fnc", [this] { LV5fr15_fnc(); }},
        {16, "GOLV5fr16", "LV5fr16_fnc", [this] { LV5fr16_fnc(); }},
        {17, "GOLV5fr17", "LV5fr17_fnc", [this] { LV5fr17_fnc(); }},
        {19, "GOLV5fr19", "LV5fr19_fnc", [this] { LV5fr19_fnc(); }},
    });
    // The wall's close-ups, scenes 15 to 18, each lead back to the wall by their second hotspot.
    for (int n = 1; n <= 4; ++n) {
        const std::string suffix = n == 1 ? "" : std::to_string(n);
        t.push_back({14 + n, "GOLV5fr13_bk" + suffix, "LV5fr13_bk" + suffix + "_fnc", walk(Fx::liiguta_midagi, "LV5fr13")});
    }
    // Every close-up's back button, numbered from scene 4 on; the unlocked door's opens the door.
    for (int scene = 4; scene < kScenes; ++scene)
        t.push_back({scene, "GOLV5fr1", "LV5fr1_fnc" + std::to_string(scene - 3), [this] { hubBack(); }});
    t.push_back({kScenes, "GOLV5fr1", "LV5fr1_fnc17", walk({Fx::uksAvaneb, Fx::walkBak}, "LV5fr2")});
    return t;
}

std::function<void()> Level05::walk(Sounds sounds, std::string label) {
    return [this, sounds = std::move(sounds), label = std::move(label)] { go(sounds, {Target(label)}); };
}

void Level05::hubBack() {
    back({{!LV5chestAvatud, "lefkalv5"}, {"LV5fr1"}});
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

void Level05::LV5fr8_fnc() {
    inventory.pickUp(kDiamond, kHeld, LV5item3);
    leave(Target::next());
}

void Level05::LV5fr10_fnc() {
    inventory.pickUp(kTorch, kHeld, LV5item4);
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

void Level05::LV5fr17_fnc() {
    inventory.pickUp(kWine, kHeld, LV5item2);
    leave(Target::next());
}

void Level05::LV5fr19_fnc() {
    if (!inventory.lit(kDoorKey)) return;
    play(Fx::keyPut);
    inventory.use(kDoorKey);
    leave(Target::next());
}

void Level05::LV5fr18_end() {
    levelExit();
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
            .play = effects()};
}

void Level05::setUpChest() {
    part("LV5pSolved").visible = false;
    setUpHotspots(kChestScene);
    std::vector<mechanisms::DialLock::Dial> dials;
    for (const char* d : kDials) dials.push_back({.clip = &clip(d), .mirror = nullptr});
    dials_.install(dials);
    LV5checkH5();
    tap("LV5pSolved", "LV5pSolved_fnc", [this] { LV5pSolved_fnc(); });
}

// Solved: the panel with the door key instead of the dials, and the player stays in the chest.
void Level05::LV5kass() {
    LV5lahendatud = true;
    part("LV5pSolved").visible = true;
    play(Fx::liiguta_midagi);
    for (const char* d : kDials) part(d).visible = false;
    dials_.removeChecker();
}

void Level05::LV5checkH5() {
    if (LV5lahendatud && !LV5item1)
        showPanel(1);
    else if (LV5lahendatud && LV5item1)
        showPanel(kPanelEmpty);
}

void Level05::showPanel(int frame) {
    auto& panel = clip("LV5pSolved");
    panel.gotoAndStop(frame);
    panel.visible = true;
    for (const char* d : kDials) part(d).visible = false;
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
    for (const char* d : kDials) uses.require(chest, d);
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

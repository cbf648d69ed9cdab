#include "game/levels/level01.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 15;
constexpr int kSafeScene = 5;
constexpr int kKey = 1;
constexpr int kApple = 2;
constexpr int kItem3 = 3;
constexpr int kHeld = 2;
// The safe's code, which item 3's close look shows.
constexpr const char* kSafeCode = "5921";

}  // namespace

Level01::Level01(GameTimeline& game)
    : Level(game, 1), keypad_(safeLock(), vastus, sceneListeners()) {
    defineHotspots(hotspotTable());
    // Item 3 is only looked at closely: its examined view both opens and closes with valikItem.
    inventory.setRule(kItem3, {.selectable = Selectable::none(),
                               .examined = ExaminedView{.held = kHeld, .returnSounds = Fx::valikItem}});
    for (int slot : {4, 5}) inventory.setRule(slot, {.selectSounds = Fx::swis, .deselectSounds = Fx::swis});

    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    scenes[kSafeScene - 1] = {kSafeScene, [this] {
                                  setUpHotspots(kSafeScene);
                                  setUpSafe();
                              },
                              [this] { keypad_.teardown(); }};
    defineScenes(std::move(scenes));
}

std::vector<Level01::Hotspot> Level01::hotspotTable() {
    std::vector<Hotspot> t = {
        // Hub view 1.
        {1, "GOlv1fr4", "lv1fr4_fnc", walk(Fx::walkPast, "lv1fr4")},
        {1, "GOlv1fr8", "lv1fr8_fnc", walk(Fx::walkPast, "lv1fr8")},
        {1, "GOlv1fr11", "lv1fr11_fnc", walk(Fx::walkPast, "lv1fr11")},
        {1, "GOlv1fr13", "lv1fr13_fnc", walk(Fx::walkPast, "lv1fr13")},
        // Hub view 2.
        {2, "GOlv1fr4", "lv1fr4_fnc2", walk(Fx::walkPast, "lv1fr4")},
        {2, "GOlv1fr8", "lv1fr8_fnc2", walk(Fx::walkPast, "lv1fr8")},
        {2, "GOlv1fr11", "lv1fr11_fnc2", walk(Fx::walkPast, "lv1fr11")},
        {2, "GOlv1fr13", "lv1fr13_fnc2", [this] { lv1fr13_fnc2(); }},
        // The door-open view.
        {3, "GOlv1fr11", "lv1fr11_end", [this] { lv1fr11_end(); }},
        // The close-ups.
        {4, "GOlv1fr5", "lv1fr5_fnc", walk(Fx::liiguta_midagi, "lv1fr5")},
        {5, "GOlv1fr4_bk", "lv1fr4_bk_fnc", walk(Fx::liiguta_midagi, "lv1fr4")},
        {6, "LV1voti1", "LV1voti1_fnc", [this] { LV1voti1_fnc(); }},
        {6, "GOlv1fr5_bk", "lv1fr5_fnc_bk", walk(Fx::keyPut, "lv1fr5")},
        {7, "GOlv1fr6_bk", "lv1fr6_fnc_bk", walk(Fx::keyPut, "lv1fr5")},
        {8, "GOlv1fr9", "lv1fr9_fnc", [this] { lv1fr9_fnc(); }},
        {9, "GOlv1fr10", "lv1fr10_fnc", [this] { lv1fr10_fnc(); }},
        {9, "GOlv1fr8_bk", "lv1fr8_bk_fnc", walk(Fx::sulge_kylmik, "lv1fr8")},
        {10, "GOlv1fr8_bk2", "lv1fr8_bk_fnc2", walk(Fx::sulge_kylmik, "lv1fr8")},
        {11, "GOlv1fr12", "lv1fr12_fnc", [this] { lv1fr12_fnc(); }},
        {13, "GOlv1fr14", "lv1fr14_fnc", [this] { lv1fr14_fnc(); }},
        {14, "GOlv1fr15", "lv1fr15_fnc", [this] { lv1fr15_fnc(); }},
    };
    // Every close-up's back button, numbered from scene 4 on. Leaving the open fridge also shuts
    // it, and leaving the unlocked door opens it onto the door-open view.
    for (int scene = 4; scene <= kScenes; ++scene) {
        std::function<void()> run = [this] { backToHub(Fx::walkBak); };
        if (scene == 9 || scene == 10) run = [this] { backToHub({Fx::walkBak, Fx::sulge_kylmik}); };
        if (scene == 12) run = walk({Fx::walkBak, Fx::uksAvaneb}, "lv1fr3");
        t.push_back({scene, "GOlv1fr1", "lv1fr1_fnc" + std::to_string(scene - 3), std::move(run)});
    }
    return t;
}

std::function<void()> Level01::walk(Sounds sounds, std::string label) {
    return [this, sounds = std::move(sounds), label = std::move(label)] { go(sounds, {Target(label)}); };
}

void Level01::backToHub(Sounds sounds) {
    go(sounds, {{!LV1kaalud, "lefkalv1"}, {LV1kaalud && !LV1votiSees, "lv1fr2"}, {LV1votiSees, "lv1fr3"}});
}

void Level01::lv1fr13_fnc2() {
    go(Fx::walkPast,
       {{!LV1kaalud, "lv1fr13"}, {LV1kaalud && !LV1item3, "lv1fr14"}, {LV1kaalud && LV1item3, "lv1fr15"}});
}

void Level01::lv1fr9_fnc() {
    go(Fx::ava_kylmik, {{!LV1ounVoetud, "lv1fr9"}, {"lv1fr10"}});
}

void Level01::LV1voti1_fnc() {
    inventory.pickUp(kKey, kHeld, LV1item1, Fx::collectKey);
    leave(Target::next());
}

void Level01::lv1fr10_fnc() {
    inventory.pickUp(kApple, kHeld, LV1ounVoetud);
    leave(Target::next());
}

// The door takes the key only while the key's slot is selected.
void Level01::lv1fr12_fnc() {
    if (!inventory.lit(kKey)) return;
    play(Fx::keyPut);
    LV1votiSees = true;
    inventory.use(kKey);
    leave(Target::next());
}

// The scales take the apple only while the apple's slot is selected.
void Level01::lv1fr14_fnc() {
    if (!inventory.lit(kApple)) return;
    play(Fx::kaalMaha);
    inventory.use(kApple);
    LV1kaalud = true;
    leave(Target::next());
}

void Level01::lv1fr15_fnc() {
    inventory.pickUp(kItem3, kHeld, LV1item3);
    leave(Target::next());
}

void Level01::lv1fr11_end() {
    levelExit();
}

// The safe opens on its code once item 3 has been taken. The first opening uses item 3 up and
// shows the key; once the key is gone it opens onto the empty safe and leaves item 3 as it is.
mechanisms::KeypadLock::Config Level01::safeLock() {
    return {
        .answer = kSafeCode,
        .gate = [this] { return LV1item3; },
        .routes = {{.when = [this] { return !LV1item1; },
                    .changes = [this] { inventory.use(kItem3); },
                    .leave = [this] { leave(Target::next()); }},
                   {.when = [this] { return LV1item1; }, .changes = {}, .leave = [this] { leave(Target("lv1fr7")); }}},
        .play = effects()};
}

void Level01::setUpSafe() {
    auto key = [this](const std::string& name) { return &part("kalkulaator." + name); };
    keypad_.install({.opener = part("seif"),
                     .keypad = part("kalkulaator"),
                     .digits = {key("nm0"), key("nm1"), key("nm2"), key("nm3"), key("nm4"), key("nm5"), key("nm6"),
                                key("nm7"), key("nm8"), key("nm9")},
                     .clear = part("kalkulaator.nmC"),
                     .close = {key("cSule"), key("cTagasi")},
                     .readout = game_.get<rt::TextField>("kalkulaator.cArv")});
}

void Level01::declareSceneUses(rt::InstanceUses& uses) {
    const int safe = frameOfScene(kSafeScene);
    uses.require(safe, "seif");
    uses.require(safe, "kalkulaator");
    for (const char* key :
         {"nm0", "nm1", "nm2", "nm3", "nm4", "nm5", "nm6", "nm7", "nm8", "nm9", "nmC", "cSule", "cTagasi", "cArv"})
        uses.require(safe, std::string("kalkulaator.") + key);
}

void Level01::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV1ounVoetud);
    GAME_MEMBER(r, LV1kaalud);
    GAME_MEMBER(r, LV1item3);
    GAME_MEMBER(r, LV1item1);
    GAME_MEMBER(r, LV1votiSees);
    GAME_MEMBER(r, vastus);
}

}  // namespace game

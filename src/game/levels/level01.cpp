#include "game/levels/level01.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kSafeScene = 5;
constexpr int kKey = 1;
constexpr int kApple = 2;
constexpr int kItem3 = 3;
constexpr int kHeld = 2;
// The safe's code, which item 3's close look shows.
constexpr const char* kSafeCode = "5921";
constexpr mechanisms::KeypadLock::Placement kSafe{.opener = "seif", .keypad = "kalkulaator", .keyPrefix = ""};

}  // namespace

Level01::Level01(GameTimeline& game) : Level(game, 1), keypad_(safeLock(), vastus, sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    // Item 3 is only looked at closely: its examined view both opens and closes with valikItem.
    inventory.setRule(kItem3, {.selectable = Selectable::none(),
                               .examined = ExaminedView{.held = kHeld, .returnSounds = Fx::valikItem}});
    for (int slot : {4, 5}) inventory.setRule(slot, {.selectSounds = Fx::swis, .deselectSounds = Fx::swis});
}

std::vector<Level01::Hotspot> Level01::hotspotTable() {
    return {
        // The hub views.
        {"GOlv1fr4", {{1, "lv1fr4_fnc"}, {2, "lv1fr4_fnc2"}}, walk(Fx::walkPast, "lv1fr4")},
        {"GOlv1fr8", {{1, "lv1fr8_fnc"}, {2, "lv1fr8_fnc2"}}, walk(Fx::walkPast, "lv1fr8")},
        {"GOlv1fr11", {{1, "lv1fr11_fnc"}, {2, "lv1fr11_fnc2"}}, walk(Fx::walkPast, "lv1fr11")},
        {1, "GOlv1fr13", "lv1fr13_fnc", walk(Fx::walkPast, "lv1fr13")},
        {2, "GOlv1fr13", "lv1fr13_fnc2", [this] { lv1fr13_fnc2(); }},
        // The door-open view.
        {3, "GOlv1fr11", "lv1fr11_end", [this] { levelExit(); }},
        // The close-ups.
        {4, "GOlv1fr5", "lv1fr5_fnc", walk(Fx::liiguta_midagi, "lv1fr5")},
        {5, "GOlv1fr4_bk", "lv1fr4_bk_fnc", walk(Fx::liiguta_midagi, "lv1fr4")},
        {6, "LV1voti1", "LV1voti1_fnc", take(kKey, kHeld, LV1item1, Target::next(), Fx::collectKey)},
        {6, "GOlv1fr5_bk", "lv1fr5_fnc_bk", walk(Fx::keyPut, "lv1fr5")},
        {7, "GOlv1fr6_bk", "lv1fr6_fnc_bk", walk(Fx::keyPut, "lv1fr5")},
        {8, "GOlv1fr9", "lv1fr9_fnc", [this] { lv1fr9_fnc(); }},
        {9, "GOlv1fr10", "lv1fr10_fnc", take(kApple, kHeld, LV1ounVoetud)},
        {9, "GOlv1fr8_bk", "lv1fr8_bk_fnc", walk(Fx::sulge_kylmik, "lv1fr8")},
        {10, "GOlv1fr8_bk2", "lv1fr8_bk_fnc2", walk(Fx::sulge_kylmik, "lv1fr8")},
        {11, "GOlv1fr12", "lv1fr12_fnc", [this] { lv1fr12_fnc(); }},
        {13, "GOlv1fr14", "lv1fr14_fnc", [this] { lv1fr14_fnc(); }},
        {14, "GOlv1fr15", "lv1fr15_fnc", take(kItem3, kHeld, LV1item3)},
        // Every close-up's back button. Leaving the open fridge also shuts it, and leaving the
        // unlocked door opens it onto the door-open view.
        {"GOlv1fr1",
         {{4, "lv1fr1_fnc1"}, {5, "lv1fr1_fnc2"}, {6, "lv1fr1_fnc3"}, {7, "lv1fr1_fnc4"}, {8, "lv1fr1_fnc5"},
          {11, "lv1fr1_fnc8"}, {13, "lv1fr1_fnc10"}, {14, "lv1fr1_fnc11"}, {15, "lv1fr1_fnc12"}},
         [this] { backToHub(Fx::walkBak); }},
        {"GOlv1fr1", {{9, "lv1fr1_fnc6"}, {10, "lv1fr1_fnc7"}}, [this] { backToHub({Fx::walkBak, Fx::sulge_kylmik}); }},
        {12, "GOlv1fr1", "lv1fr1_fnc9", walk({Fx::walkBak, Fx::uksAvaneb}, "lv1fr3")},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level01::Scene> Level01::sceneTable() {
    return {
        {kSafeScene,
         [this] {
             setUpHotspots(kSafeScene);
             keypad_.install(kSafe.lookUp(game_));
         },
         [this] { keypad_.teardown(); }},
    };
}

void Level01::backToHub(Sounds sounds) {
    // With both flags clear the first route gives lefkalv1; with the apple on the scales the
    // second gives lv1fr2; with the key in the door as well the third gives lv1fr3. LV1kaalud is
    // tested first, so the door counts only once the scales are down.
    go(sounds, {{!LV1kaalud, "lefkalv1"}, {LV1kaalud && !LV1votiSees, "lv1fr2"}, {LV1votiSees, "lv1fr3"}});
}

void Level01::lv1fr13_fnc2() {
    // The three conditions exclude each other and cover all cases. Since backToHub picks lv1fr2
    // only with LV1kaalud set, the choice made from there is between item 3 still lying at the
    // scales and the place without it.
    go(Fx::walkPast,
       {{!LV1kaalud, "lv1fr13"}, {LV1kaalud && !LV1item3, "lv1fr14"}, {LV1kaalud && LV1item3, "lv1fr15"}});
}

void Level01::lv1fr9_fnc() {
    // The second route has no condition and serves as the fallback once the apple is gone, so the
    // fridge opens in either case.
    go(Fx::ava_kylmik, {{!LV1ounVoetud, "lv1fr9"}, {"lv1fr10"}});
}

// The door takes the key only while the key's slot is selected.
void Level01::lv1fr12_fnc() {
    // Without the selected key the tap ends here: no sound, no flag and no move.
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
    // Set before leave, so the scene that follows and the next back button already go by the
    // lowered scales.
    LV1kaalud = true;
    leave(Target::next());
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
        .play = effects(),
        .handlers = {.opener = "lahtista",
                     .digitStem = "lisaNm",
                     .clear = "lisaNmC",
                     .close = "paneKinni",
                     .checker = "answerCH5"}};
}

void Level01::declareSceneUses(rt::InstanceUses& uses) {
    kSafe.declareUses(uses, frameOfScene(kSafeScene));
}

void Level01::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV1ounVoetud);
    GAME_MEMBER(r, LV1kaalud);
    GAME_MEMBER(r, LV1item3);
    GAME_MEMBER(r, LV1item1);
    GAME_MEMBER(r, LV1votiSees);
    // Registered with the flags although it lies outside Level01Flags, so resetFlags leaves it
    // alone.
    GAME_MEMBER(r, vastus);
}

}  // namespace game

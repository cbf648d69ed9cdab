#include "game/levels/level07.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kBoxScene = 9;
constexpr int kNoorScene = 17;
constexpr int kKey = 1;
constexpr int kHandle = 2;
constexpr int kHook = 3;  // slot 3's item
constexpr int kNote = 4;  // slot 4's item, only ever examined
constexpr int kCord = 5;  // slot 5's item
constexpr int kHeld = 2;
constexpr int kCombined = 3;
// LV7noor: 1 the cord hanging, 2 taken.
constexpr int kCordTaken = 2;

// The armchair's cushion (scenes 4 and 5) and the cupboard's door (scenes 8 and 9).
constexpr TogglePair kCushion{Fx::liiguta_midagi};
constexpr TogglePair kCupboard{Fx::ava_kapp};
constexpr mechanisms::DialLock::Placement kDials{.stem = "LV7nu", .count = 4, .mirror = "_dup"};
}  // namespace

Level07::Level07(GameTimeline& game)
    : Level(game, 7), panel_(boxPanel(), sceneListeners()), lock_(boxLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    for (int slot : {kKey, kHandle}) inventory.setRule(slot, {.selectable = Selectable::ruleB()});
    // The hook and the cord join from either side: the tapped slot gets the hook on its cord.
    inventory.setRule(
        kHook, {.selectable = Selectable::states({kHeld, kCombined}), .combination = Combination{.partner = kCord}});
    inventory.setRule(
        kCord, {.selectable = Selectable::states({kHeld, kCombined}), .combination = Combination{.partner = kHook}});
    inventory.setRule(kNote, {.selectable = Selectable::none(), .examined = ExaminedView{.held = kHeld}});
}

std::vector<Level07::Hotspot> Level07::hotspotTable() {
    return {
        // The two hub views.
        {"GOLV7fr3", {{1, "LV7fr3_fnc"}, {2, "LV7fr3_fnc2"}}, walk(Fx::walkPast, "LV7fr3")},
        {"GOLV7fr5", {{1, "LV7fr5_fnc"}, {2, "LV7fr5_fnc2"}}, walk(Fx::walkPast, "LV7fr5")},
        {"GOLV7fr6", {{1, "LV7fr6_fnc"}, {2, "LV7fr6_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV7link, "LV7fr6"}, {"LV7fr7"}}); }},
        {"GOLV7fr11", {{1, "LV7fr11_fnc"}, {2, "LV7fr11_fnc2"}}, walk(Fx::walkPast, "LV7fr11")},
        {"GOLV7fr13", {{1, "LV7fr13_fnc"}, {2, "LV7fr13_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV7item3, "LV7fr13"}, {"LV7fr14"}}); }},
        {"GOLV7fr15", {{1, "LV7fr15_fnc"}, {2, "LV7fr15_fnc2"}}, walk(Fx::walkPast, "LV7fr15")},
        {"GOLV7fr16", {{1, "LV7fr16_fnc"}, {2, "LV7fr16_fnc2"}}, walk(Fx::walkPast, "LV7fr16")},
        {"GOLV7fr17", {{1, "LV7fr17_fnc"}, {2, "LV7fr17_fnc2"}}, walk(Fx::walkPast, "LV7fr17")},
        {"GOLV7fr18", {{1, "LV7fr18_fnc"}, {2, "LV7fr18_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV7item2, "LV7fr18"}, {"LV7fr19"}}); }},
        // The door-open view.
        {3, "GOLV7fr11", "LV7fr11_end", [this] { levelExit(); }},
        // The close-ups.
        {4, "GOLV7fr4", "LV7fr4_fnc", [this] { openPair(kCushion); }},
        {5, "GOLV7fr3_2", "LV7fr3_2_fnc", [this] { closePair(kCushion); }},
        {6, "LV7vaasist", "LV7vaas_fnc", [this] { LV7vaas_fnc(); }},
        {7, "GOLV7fr7", "LV7fr7_fnc", [this] { LV7fr7_fnc(); }},
        {8, "GOLV7fr8", "LV7fr8_fnc", [this] { openPair(kCupboard); }},
        {kBoxScene, "GOLV7fr7_2", "LV7fr7_2_fnc", [this] { closePair(kCupboard); }},
        {10, "GOLV7fr10", "LV7fr10_fnc", take(kKey, kHeld, LV7item1)},
        {12, "GOLV7fr12", "LV7fr12_fnc", [this] { LV7fr12_fnc(); }},
        {14, "GOLV7fr14", "LV7fr14_fnc", take(kHook, kHeld, LV7item3)},
        {kNoorScene, "LV7noor", "LV7noor_fnc", [this] { LV7noor_fnc(); }},
        {19, "GOLV7fr19", "LV7fr19_fnc", take(kHandle, kHeld, LV7item2)},
        // Every close-up's back button: the hub view the handle picks. The unlocked door's opens
        // the door instead: the only way to the door-open view.
        {"GOLV7fr1",
         {{4, "LV7fr1_fnc"}, {5, "LV7fr1_fnc2"}, {6, "LV7fr1_fnc3"}, {7, "LV7fr1_fnc4"}, {8, "LV7fr1_fnc5"},
          {9, "LV7fr1_fnc6"}, {10, "LV7fr1_fnc7"}, {11, "LV7fr1_fnc8"}, {12, "LV7fr1_fnc9"},
          {14, "LV7fr1_fnc11"}, {15, "LV7fr1_fnc12"}, {16, "LV7fr1_fnc13"}, {17, "LV7fr1_fnc14"},
          {18, "LV7fr1_fnc15"}, {19, "LV7fr1_fnc16"}, {20, "LV7fr1_fnc17"}},
         [this] { back({{!LV7link, "lefkalv7"}, {"LV7fr1"}}); }},
        {13, "GOLV7fr1", "LV7fr1_fnc10", walk({Fx::uksAvaneb, Fx::walkBak}, "LV7fr2")},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level07::Scene> Level07::sceneTable() {
    return {
        {kBoxScene,
         [this] {
             setUpBox();
             setUpHotspots(kBoxScene);
         },
         [this] { tearDownBox(); }},
        {kNoorScene,
         [this] {
             LV7checkCH17();
             setUpHotspots(kNoorScene);
         }},
    };
}

// The hook on its cord, from either slot, fishes the note out of the vase.
void Level07::LV7vaas_fnc() {
    if (!inventory.selected(kHook, kCombined) && !inventory.selected(kCord, kCombined)) return;
    inventory.use(kHook);
    inventory.use(kCord);
    LV7tekike = true;
    inventory.sparkleAt(kNote);
    play(Fx::collectItem);
    inventory.setState(kNote, kHeld);
}

// The cupboard takes the handle only while the handle's slot is selected.
void Level07::LV7fr7_fnc() {
    if (!inventory.selected(kHandle, kHeld)) return;
    inventory.use(kHandle);
    LV7link = true;
    play(looped(Fx::putPlace, 2));
    leave(Target::next());
}

// The door takes the key only while the key's slot is selected.
void Level07::LV7fr12_fnc() {
    if (!inventory.selected(kKey, kHeld)) return;
    inventory.use(kKey);
    play(Fx::keyPut);
    leave(Target::next());
}

// The cord is taken where it hangs; the scene stays, and later taps do nothing.
void Level07::LV7noor_fnc() {
    if (LV7item5) return;
    inventory.pickUp(kCord, kHeld, LV7item5);
    clip("LV7noor").gotoAndStop(kCordTaken);
}

void Level07::LV7checkCH17() {
    if (LV7item5) clip("LV7noor").gotoAndStop(kCordTaken);
}

// The box's dials turn whether the panel is open or not, and the code opens the box only once the
// note is out of the vase. Nothing records an opening: each visit dials the code anew.
mechanisms::DialLock::Config Level07::boxLock() {
    return {.frames = 10,
            .answer = {6, 10, 4, 9},
            .dialSound = Fx::swis,
            .gate = [this] { return LV7tekike; },
            .solved = {},
            .onOpen = [this] { LV7pok(); },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV7ko1", "LV7ko2", "LV7ko3", "LV7ko4"},
            .checker = "LV7pok"};
}

mechanisms::CodePanel::Config Level07::boxPanel() {
    return {.openerAllowed = {}, .play = effects(), .openerHandler = "LV7yos", .closeHandler = "LV7tos"};
}

// The checker's success: the teardown (the checker with it) comes before the sound.
void Level07::LV7pok() {
    panel_.hide();
    teardown();
    play(Fx::openChest);
    move(LV7item1 ? Target("LV7fr10") : Target::next());
}

void Level07::setUpBox() {
    panel_.install(kDials.parts(game_), part("LV7putNumber"), &part("LV7kastike"));
    lock_.install(kDials.lookUp(game_));
}

void Level07::tearDownBox() {
    panel_.teardown();
    lock_.teardown();
}

void Level07::declareSceneUses(rt::InstanceUses& uses) {
    const int box = frameOfScene(kBoxScene);
    kDials.declareUses(uses, box);
    uses.require(box, "LV7putNumber");
    uses.require(box, "LV7kastike");
}

void Level07::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV7item1);
    GAME_MEMBER(r, LV7item2);
    GAME_MEMBER(r, LV7item3);
    GAME_MEMBER(r, LV7item5);
    GAME_MEMBER(r, LV7link);
    GAME_MEMBER(r, LV7tekike);
}

}  // namespace game

#include "game/levels/level07.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 20;
constexpr int kBoxScene = 9;
constexpr int kUnlockedDoorScene = 13;
constexpr int kNoorScene = 17;
constexpr int kKey = 1;
constexpr int kHandle = 2;
constexpr int kHook = 3;  // slot 3's item
constexpr int kNote = 4;  // slot 4's item, only ever examined
constexpr int kCord = 5;  // slot 5's item
constexpr int kHeld = 2;
constexpr int kCombined = 3;
constexpr int kDials = 4;

// The armchair's cushion (scenes 4 and 5) and the cupboard's door (scenes 8 and 9).
constexpr TogglePair kCushion{Fx::liiguta_midagi};
constexpr TogglePair kCupboard{Fx::ava_kapp};

std::string dial(int k) {
    return "LV7nu" + std::to_string(k);
}
std::string mirror(int k) {
    return dial(k) + "_dup";
}
}  // namespace

Level07::Level07(GameTimeline& game)
    : Level(game, 7),
      panel_({.openerAllowed = {}, .play = effects()}, sceneListeners()),
      lock_(boxLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    for (int slot : {kKey, kHandle}) inventory.setRule(slot, {.selectable = Selectable::ruleB()});
    // The hook and the cord join from either side: the tapped slot gets the hook on its cord.
    inventory.setRule(
        kHook, {.selectable = Selectable::states({kHeld, kCombined}), .combination = Combination{.partner = kCord}});
    inventory.setRule(
        kCord, {.selectable = Selectable::states({kHeld, kCombined}), .combination = Combination{.partner = kHook}});
    inventory.setRule(kNote, {.selectable = Selectable::none(), .examined = ExaminedView{.held = kHeld}});

    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    scenes[kBoxScene - 1] = {kBoxScene, [this] {
                                 setUpBox();
                                 setUpHotspots(kBoxScene);
                             },
                             [this] { tearDownBox(); }};
    scenes[kNoorScene - 1] = {kNoorScene, [this] {
        LV7checkCH17();
        setUpHotspots(kNoorScene);
    }};
    defineScenes(std::move(scenes));
}

std::vector<Level07::Hotspot> Level07::hotspotTable() {
    std::vector<Hotspot> t;
    // The two hub views carry the same nine hotspots; hub view 2's handlers end in 2.
    for (int hub : {1, 2}) {
        const std::string ending = hub == 1 ? "" : "2";
        auto add = [&](const std::string& n, std::function<void()> run) {
            t.push_back({hub, "GOLV7fr" + n, "LV7fr" + n + "_fnc" + ending, std::move(run)});
        };
        add("3", walk("LV7fr3"));
        add("5", walk("LV7fr5"));
        add("6", [this] { go(Fx::walkPast, {{!LV7link, "LV7fr6"}, {"LV7fr7"}}); });
        add("11", walk("LV7fr11"));
        add("13", [this] { go(Fx::walkPast, {{!LV7item3, "LV7fr13"}, {"LV7fr14"}}); });
        add("15", walk("LV7fr15"));
        add("16", walk("LV7fr16"));
        add("17", walk("LV7fr17"));
        add("18", [this] { go(Fx::walkPast, {{!LV7item2, "LV7fr18"}, {"LV7fr19"}}); });
    }
    std::vector<Hotspot> rest = {
        {3, "GOLV7fr11", "LV7fr11_end", [this] { LV7fr11_end(); }},
        {4, "GOLV7fr4", "LV7fr4_fnc", [this] { openPair(kCushion); }},
        {5, "GOLV7fr3_2", "LV7fr3_2_fnc", [this] { closePair(kCushion); }},
        {6, "LV7vaasist", "LV7vaas_fnc", [this] { LV7vaas_fnc(); }},
        {7, "GOLV7fr7", "LV7fr7_fnc", [this] { LV7fr7_fnc(); }},
        {8, "GOLV7fr8", "LV7fr8_fnc", [this] { openPair(kCupboard); }},
        {9, "GOLV7fr7_2", "LV7fr7_2_fnc", [this] { closePair(kCupboard); }},
        {10, "GOLV7fr10", "LV7fr10_fnc", pickUpAndLeave(kKey, LV7item1)},
        {12, "GOLV7fr12", "LV7fr12_fnc", [this] { LV7fr12_fnc(); }},
        {14, "GOLV7fr14", "LV7fr14_fnc", pickUpAndLeave(kHook, LV7item3)},
        {17, "LV7noor", "LV7noor_fnc", [this] { LV7noor_fnc(); }},
        {19, "GOLV7fr19", "LV7fr19_fnc", pickUpAndLeave(kHandle, LV7item2)},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // Every close-up's back button, numbered from scene 5 on. The unlocked door's opens the door
    // instead: the only way to the door-open view.
    for (int scene = 4; scene <= kScenes; ++scene) {
        std::function<void()> run = [this] { backToHub(); };
        if (scene == kUnlockedDoorScene) run = [this] { go({Fx::uksAvaneb, Fx::walkBak}, {"LV7fr2"}); };
        const std::string number = scene == 4 ? "" : std::to_string(scene - 3);
        t.push_back({scene, "GOLV7fr1", "LV7fr1_fnc" + number, std::move(run)});
    }
    return t;
}

std::function<void()> Level07::walk(std::string label) {
    return [this, label = std::move(label)] { go(Fx::walkPast, {Target(label)}); };
}

std::function<void()> Level07::pickUpAndLeave(int slot, bool& itemFlag) {
    return [this, slot, &itemFlag] {
        inventory.pickUp(slot, kHeld, itemFlag);
        leave(Target::next());
    };
}

void Level07::backToHub() {
    back({{!LV7link, "lefkalv7"}, {"LV7fr1"}});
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
    clip("LV7noor").gotoAndStop(2);
}

void Level07::LV7checkCH17() {
    if (LV7item5) clip("LV7noor").gotoAndStop(2);
}

void Level07::LV7fr11_end() {
    levelExit();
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
            .play = effects()};
}

// The checker's success: the teardown (the checker with it) comes before the sound.
void Level07::LV7pok() {
    panel_.hide();
    teardown();
    play(Fx::openChest);
    move(LV7item1 ? Target("LV7fr10") : Target::next());
}

void Level07::setUpBox() {
    std::vector<rt::DisplayObject*> dials;
    std::vector<mechanisms::DialLock::Dial> turning;
    for (int k = 1; k <= kDials; ++k) {
        dials.push_back(&part(dial(k)));
        turning.push_back({&clip(dial(k)), &clip(mirror(k))});
    }
    panel_.install(dials, part("LV7putNumber"), &part("LV7kastike"));
    lock_.install(turning);
}

void Level07::tearDownBox() {
    panel_.teardown();
    lock_.teardown();
}

void Level07::declareSceneUses(rt::InstanceUses& uses) {
    const int box = frameOfScene(kBoxScene);
    for (int k = 1; k <= kDials; ++k) {
        uses.require(box, dial(k));
        uses.require(box, mirror(k));
    }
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

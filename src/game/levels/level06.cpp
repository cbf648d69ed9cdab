#include "game/levels/level06.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kClockScene = 4;
constexpr int kOpenScene = 5;
constexpr int kFloorScene = 17;

// The slots and the states that the room's handlers test.
constexpr int kSawKey = 1;        // the saw, then the key
constexpr int kCutterNote = 2;    // the cutter, then item 7 (the note)
constexpr int kHead = 3;          // item 3, the pick head
constexpr int kHandleShovel = 4;  // the handle, then item 8 (the shovel)
constexpr int kShaft = 5;         // item 5, the leg's shaft
constexpr int kHeld = 2;
constexpr int kFirstSpent = 3;   // the saw, the cutter and the handle, each used up in its slot
constexpr int kPickaxe = 3;      // items 3 and 5 joined, in the slot tapped
constexpr int kPickSpent = 4;    // both slots of the pickaxe once it has broken the floor
constexpr int kSecondItem = 4;   // the key, item 7 and item 8, each in a slot whose first item is spent
constexpr int kSecondSpent = 5;  // the key in the door, the shovel after the dig
constexpr int kNoteSpent = 6;

constexpr mechanisms::DialLock::Placement kHands{.stem = "LV6seier", .count = 2};

// The leg's clip in the views of the room.
constexpr int kLegSawnOff = 2;

// The floor breaks on the blow struck at its last frame.
constexpr int kFloorFrames = 19;

}  // namespace

Level06::Level06(GameTimeline& game) : Level(game, 6), clock_(clockLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    inventory.setRule(kSawKey, {.selectable = Selectable::states({kHeld, kSecondItem})});
    // Item 7 is only looked at: state 4 opens its close look (5), which the next tap closes.
    inventory.setRule(kCutterNote,
                      {.selectable = Selectable::states({kHeld}), .examined = ExaminedView{.held = kSecondItem}});
    // Item 3 and item 5 make the pickaxe in the slot tapped while the other is selected.
    inventory.setRule(
        kHead, {.selectable = Selectable::states({kHeld, kPickaxe}), .combination = Combination{.partner = kShaft}});
    inventory.setRule(kHandleShovel, {.selectable = Selectable::states({kHeld, kSecondItem})});
    inventory.setRule(
        kShaft, {.selectable = Selectable::states({kHeld, kPickaxe}), .combination = Combination{.partner = kHead}});
}

std::vector<Level06::Hotspot> Level06::hotspotTable() {
    // The handler of a hotspot with one name on every scene of a stretch.
    const auto onScenes = [](int first, int last, const char* handler) {
        std::vector<Hotspot::On> on;
        for (int k = first; k <= last; ++k) on.push_back({k, handler});
        return on;
    };
    const auto hubViews = [&](const char* handler) { return onScenes(1, 2, handler); };
    return {
        // The two hub views alike.
        {"GOLV6fr3", hubViews("LV6fr3_fnc"), [this] { go(Fx::walkPast, {{!LV6voodiAll, "LV6fr3"}, {"LV6fr4"}}); }},
        {"GOLV6fr5", hubViews("LV6fr5_fnc"), [this] { go(Fx::walkPast, {{!LV6item1, "LV6fr5"}, {"LV6fr6"}}); }},
        {"GOLV6fr7", hubViews("LV6fr7_fnc"), [this] { go(Fx::walkPast, {{!LV6item2, "LV6fr7"}, {"LV6fr8"}}); }},
        {"GOLV6fr9", hubViews("LV6fr9_fnc"), [this] { go(Fx::walkPast, {{!LV6jalgSaetud, "LV6fr9"}, {"LV6fr10"}}); }},
        {"GOLV6fr14", hubViews("LV6fr14_fnc"), [this] { go(Fx::walkPast, {{!LV6item3, "LV6fr14"}, {"LV6fr15"}}); }},
        {"GOLV6fr16", hubViews("LV6fr16_fnc"), [this] { LV6fr16_fnc(); }},
        {"GOLV6fr26", hubViews("LV6fr26_fnc"), walk(Fx::walkPast, "LV6fr26")},
        // The door-open view.
        {3, "GOLV6fr26", "LV6fr26_end", [this] { levelExit(); }},
        // The compartment, shut with its clock and open.
        {kClockScene, "GOLV6fr4_2", "LV6fr4_2_fnc", [this] { LV6fr4_2_fnc(); }},
        {kOpenScene, "GOLV6fr3_2", "LV6fr3_2_fnc", [this] { closePair(compartment_); }},
        {kOpenScene, "GOLV6fr11", "LV6fr11_fnc", [this] { LV6fr11_fnc(); }},
        // The pick-ups and item uses of the room.
        {6, "GOLV6fr6", "LV6fr6_fnc", take(kSawKey, kHeld, LV6item1)},
        {8, "GOLV6fr8", "LV6fr8_fnc", take(kCutterNote, kHeld, LV6item2)},
        {10, "GOLV6fr10", "LV6fr10_fnc", [this] { LV6fr10_fnc(); }},
        {12, "GOLV6fr12", "LV6fr12_fnc", [this] { LV6fr12_fnc(); }},
        {13, "GOLV6fr13", "LV6fr13_fnc", take(kHandleShovel, kHeld, LV6item4)},
        {15, "GOLV6fr15", "LV6fr15_fnc", take(kHead, kHeld, LV6item3)},
        // The floor and the hatch.
        {kFloorScene, "LV6hitMe", "hitMe_fnc", [this] { hitMe_fnc(); }},
        {18, "GOLV6fr18", "LV6fr18_fnc", [this] { LV6fr18_fnc(); }},
        {19, "GOLV6fr19", "LV6fr19_fnc", [this] { openPair(hatch_); }},
        {20, "GOLV6fr18_2", "LV6fr18_fnc2", [this] { closePair(hatch_); }},
        {20, "GOLV6fr20", "LV6fr20_fnc", [this] { LV6fr20_fnc(); }},
        // Below the hatch.
        {21, "GOLV6fr21", "LV6fr21_fnc", take(kCutterNote, kSecondItem, LV6item7, "LV6fr21")},
        {21, "GOLV6fr22", "LV6fr22_fnc", take(kHandleShovel, kSecondItem, LV6item8, "LV6fr22")},
        {22, "GOLV6fr23_1", "LV6fr23_1_fnc", take(kHandleShovel, kSecondItem, LV6item8, "LV6fr23")},
        {23, "GOLV6fr23_2", "LV6fr23_2_fnc", take(kCutterNote, kSecondItem, LV6item7, "LV6fr23")},
        {24, "GOLV6fr24", "LV6fr24_fnc", [this] { LV6fr24_fnc(); }},
        {25, "GOLV6fr25", "LV6fr25_fnc", take(kSawKey, kSecondItem, LV6item6)},
        // The exit door; leaving it unlocked swings it open onto the door-open view.
        {27, "GOLV6fr27", "LV6fr27_fnc", [this] { LV6fr27_fnc(); }},
        {27, "GOLV6fr1_2", "LV6fr1_2_fnc", [this] { hubBack(); }},
        {28, "GOLV6fr1_2", "LV6fr1_2_fnc2", walk({Fx::uksAvaneb, Fx::walkBak}, "LV6fr2")},
        // The back buttons: from the room's close-ups and the sub-hub to a hub view, from below
        // the hatch to the sub-hub.
        {"GOLV6fr1", onScenes(4, 20, "LV6fr1_fnc"), [this] { hubBack(); }},
        {"GOLV6fr1_u", onScenes(21, 26, "LV6fr1_u_fnc"), walk(Fx::walkBak, "LV6fr19")},
    };
}

// The scenes that do more than add their hotspots. The hub views' restores run after their
// listeners; scenes 4 and 5 record which side of the compartment was last shown.
std::vector<Level06::Scene> Level06::sceneTable() {
    return {
        {1,
         [this] {
             setUpHotspots(1);
             LV6checkCH1();
         }},
        {2,
         [this] {
             setUpHotspots(2);
             LV6checkCH2();
         }},
        {3,
         [this] {
             LV6checkCH3();
             setUpHotspots(3);
         }},
        {kClockScene,
         [this] {
             LV6voodiAll = false;
             LV6checkCH4();
             setUpHotspots(kClockScene);
             clock_.install(kHands.lookUp(game_));
         },
         [this] { clock_.teardown(); }},
        {kOpenScene,
         [this] {
             LV6voodiAll = true;
             setUpHotspots(kOpenScene);
         }},
        {kFloorScene,
         [this] {
             floor_.show(game_);
             setUpHotspots(kFloorScene);
         },
         [this] { floor_.keep(game_); }},
    };
}

void Level06::hubBack() {
    back({{!LV6voodiAll, "lefkalv6"}, {"LV6fr1"}});
}

// Both hub views: the leg as the saw left it.
void Level06::LV6checkCH1() {
    if (LV6jalgSaetud) clip("LV6tJalg").gotoAndStop(kLegSawnOff);
}

void Level06::LV6checkCH2() {
    LV6checkCH1();
}

// The door opens only after the sawing, so its view shows the leg sawn off.
void Level06::LV6checkCH3() {
    clip("LV6tJalg").gotoAndStop(kLegSawnOff);
}

// The compartment's own door opens it only once the clock is set.
void Level06::LV6checkCH4() {
    if (!LV6seierid) untappable("GOLV6fr4_2");
}

void Level06::LV6fr16_fnc() {
    go(Fx::walkPast,
       {{!LV6lohutud, "LV6fr16"}, {!LV6linkPaigas, "LV6fr17"}, {!LV6luukLahti, "LV6fr18"}, {"LV6fr19"}});
}

// The way into the compartment's depth is the one forward move that sounds like steps back.
void Level06::LV6fr11_fnc() {
    go(Fx::walkBak, {{!LV6loigatud, "LV6fr11"}, {!LV6item4, "LV6fr12"}, {"LV6fr13"}});
}

// Below the hatch: the close-up that shows what is still there.
void Level06::LV6fr20_fnc() {
    go(Fx::walkPast, {{!LV6item7 && !LV6item8, "LV6fr20"},
                      {LV6item7 && !LV6item8, "LV6fr21"},
                      {!LV6item7 && LV6item8, "LV6fr22"},
                      {!LV6kaevatud, "LV6fr23"},
                      {!LV6item6, "LV6fr24"},
                      {"LV6fr25"}});
}

// The saw takes the leg off; what is left of it is item 5.
void Level06::LV6fr10_fnc() {
    if (!inventory.selected(kSawKey, kHeld)) return;
    LV6jalgSaetud = true;
    play(Fx::saagimine);
    inventory.use(kSawKey, kFirstSpent);
    inventory.sparkleAt(kShaft);
    play(Fx::collectItem);
    inventory.setState(kShaft, kHeld);
    leave(Target::next());
}

void Level06::LV6fr12_fnc() {
    if (!inventory.selected(kCutterNote, kHeld)) return;
    LV6loigatud = true;
    inventory.use(kCutterNote, kFirstSpent);
    play(Fx::loikama);
    leave(Target::next());
}

void Level06::LV6fr18_fnc() {
    if (!inventory.selected(kHandleShovel, kHeld)) return;
    LV6linkPaigas = true;
    inventory.use(kHandleShovel, kFirstSpent);
    play(looped(Fx::putPlace, 2));
    leave(Target::next());
}

void Level06::LV6fr27_fnc() {
    if (!inventory.selected(kSawKey, kSecondItem)) return;
    inventory.use(kSawKey, kSecondSpent);
    play(Fx::keyPut);
    leave(Target::next());
}

// Opens only once the clock is set: until then the scene's restore keeps it from taps.
void Level06::LV6fr4_2_fnc() {
    openPair(compartment_);
}

bool Level06::pickaxeSelected() const {
    return inventory.selected(kHead, kPickaxe) || inventory.selected(kShaft, kPickaxe);
}

// Each blow with the pickaxe cracks the floor one frame further; the blow at the last frame
// breaks it and spends the pickaxe, whichever slot held it.
void Level06::hitMe_fnc() {
    if (!pickaxeSelected()) return;
    auto& floor = clip("LV6hitMe");
    if (floor.currentFrame() < kFloorFrames) {
        play(Fx::kirkaga);
        floor.gotoAndStop(floor.currentFrame() + 1);
        return;
    }
    inventory.use(kHead, kPickSpent);
    inventory.use(kShaft, kPickSpent);
    LV6lohutud = true;
    play(Fx::kirkaga);
    leave(Target::next());
}

// The shovel digs where the note says; both are spent, the note from its close look too.
void Level06::LV6fr24_fnc() {
    if (!inventory.selected(kHandleShovel, kSecondItem)) return;
    inventory.use(kHandleShovel, kSecondSpent);
    inventory.use(kCutterNote, kNoteSpent);
    LV6kaevatud = true;
    play(looped(Fx::scratch, 2));
    leave(Target::next());
}

// The clock's hands: the short hand at 4 and the long hand at 7 open the compartment. Once
// solved the hands still turn but open nothing; the compartment's own door opens it then.
mechanisms::DialLock::Config Level06::clockLock() {
    return {.frames = 12,
            .answer = {4, 7},
            .dialSound = Fx::swis,
            .gate = {},
            .solved = [this] { return LV6seierid; },
            .onOpen =
                [this] {
                    LV6seierid = true;
                    openPair(compartment_);
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"sssee"},
            .checker = "entras"};
}

void Level06::declareSceneUses(rt::InstanceUses& uses) {
    for (int scene : {1, 2, 3}) uses.require(frameOfScene(scene), "LV6tJalg");
    kHands.declareUses(uses, frameOfScene(kClockScene));
}

void Level06::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV6item1);
    GAME_MEMBER(r, LV6item2);
    GAME_MEMBER(r, LV6item3);
    GAME_MEMBER(r, LV6item4);
    GAME_MEMBER(r, LV6item6);
    GAME_MEMBER(r, LV6item7);
    GAME_MEMBER(r, LV6item8);
    GAME_MEMBER(r, LV6voodiAll);
    GAME_MEMBER(r, LV6jalgSaetud);
    GAME_MEMBER(r, LV6seierid);
    GAME_MEMBER(r, LV6loigatud);
    GAME_MEMBER(r, LV6pinnasNumber);
    GAME_MEMBER(r, LV6lohutud);
    GAME_MEMBER(r, LV6linkPaigas);
    GAME_MEMBER(r, LV6luukLahti);
    GAME_MEMBER(r, LV6kaevatud);
}

}  // namespace game

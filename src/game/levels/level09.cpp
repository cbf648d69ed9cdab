#include "game/levels/level09.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kBoxScene = 4, kPlateScene = 5, kKeyScene = 6, kEmptyBoxScene = 7, kLockScene = 12,
              kNote5Scene = 18, kNote4Scene = 20;
constexpr const char* kHub1 = "lefkalv9";
constexpr const char* kHub2 = "LV9fr1";

constexpr int kKey = 1;
constexpr int kRecord = 2;
constexpr int kScrewdriver = 3;
constexpr int kNote4 = 4;
constexpr int kNote5 = 5;
constexpr int kHeld = 2;
constexpr int kExamined = 3;

// Note 4 seen in the room: 1 nothing, 2 the note.
constexpr const char* kNote4InRoom = "LV9ese4_big";
constexpr int kShown = 2;
// The open box seen in the room: 1 the plate in place, 2 the plate off with the key, 3 the plate
// off and the key taken.
constexpr const char* kOpenBox = "kast_big";
constexpr int kKeyInside = 2;
constexpr int kBoxEmpty = 3;
// The notes where they lie.
constexpr const char* kNote4Clip = "LV9ese4";
constexpr const char* kNote5Clip = "LV9ese5";
// The two code panels' openers and close buttons.
struct PanelButtons {
    const char* opener;
    const char* close;
};
constexpr PanelButtons kBoxButtons{.opener = "LV9kastike_2", .close = "LV9putNumber_2"};
constexpr PanelButtons kLockButtons{.opener = "LV9kastike", .close = "LV9putNumber"};
constexpr mechanisms::ScrewPlate::Placement kScrews{.screwPrefix = "LV9kr"};
// The box's three dials and the lock's seven, each with its mirror.
constexpr mechanisms::DialLock::Placement kBoxDials{.stem = "LV9nu", .count = 3, .after = "_2", .mirror = "_big"};
constexpr mechanisms::DialLock::Placement kLockDials{.stem = "LV9nu", .count = 7, .mirror = "_big"};
}  // namespace

Level09::Level09(GameTimeline& game)
    : Level(game, 9),
      boxPanel_(codePanel("LV9tos_2"), sceneListeners()),
      boxLock_(boxLock(), sceneListeners()),
      plate_(screwPlate(), sceneListeners()),
      lockPanel_(codePanel("LV9tos", "LV9yos"), sceneListeners()),
      lock_(sevenDials(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    for (int slot : {kKey, kRecord, kScrewdriver}) inventory.setRule(slot, {.selectable = Selectable::ruleB()});
    // The notes are only read: each opens its examined view while the other's is closed.
    for (auto [note, other] : {std::pair{kNote4, kNote5}, std::pair{kNote5, kNote4}}) {
        const auto otherClosed = [this, other = other] { return inventory.state(other) != kExamined; };
        inventory.setRule(note, {.selectable = Selectable::none(),
                                 .examined = ExaminedView{.held = kHeld,
                                                          .gate = otherClosed,
                                                          .openSounds = {Fx::pabKrab, Fx::valikItem},
                                                          .returnSounds = {Fx::pabKrab, Fx::valikItemBC}}});
    }
}

std::vector<Level09::Hotspot> Level09::hotspotTable() {
    return {
        // The two hub views; only the box's target depends on the view.
        {1, "GOLV9fr3", "LV9fr3_fnc", walk(Fx::walkPast, "LV9fr3")},
        {2, "GOLV9fr3", "LV9fr3_fnc2", [this] { LV9fr3_fnc2(); }},
        {"GOLV9fr7", {{1, "LV9fr7_fnc"}, {2, "LV9fr7_fnc2"}}, walk(Fx::walkPast, "LV9fr7")},
        {"GOLV9fr8", {{1, "LV9fr8_fnc"}, {2, "LV9fr8_fnc2"}}, walk(Fx::walkPast, "LV9fr8")},
        {"GOLV9fr11", {{1, "LV9fr11_fnc"}, {2, "LV9fr11_fnc2"}}, walk(Fx::walkPast, "LV9fr11")},
        {"GOLV9fr14", {{1, "LV9fr14_fnc"}, {2, "LV9fr14_fnc2"}}, walk(Fx::walkPast, "LV9fr14")},
        {"GOLV9fr16", {{1, "LV9fr16_fnc"}, {2, "LV9fr16_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV9raamat, "LV9fr16"}, {LV9raamat, "LV9fr17"}}); }},
        {"GOLV9fr18", {{1, "LV9fr18_fnc"}, {2, "LV9fr18_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV9vinylPaigas, "LV9fr18"}, {LV9vinylPaigas, "LV9fr19"}}); }},
        {"GOLV9fr20", {{1, "LV9fr20_fnc"}, {2, "LV9fr20_fnc2"}}, walk(Fx::walkPast, "LV9fr20")},
        // The door-open view.
        {3, "GOLV9fr14", "LV9fr14_end", [this] { levelExit(); }},
        // The open box.
        {kPlateScene, "GOLV9fr3_2", "LV9fr3_2_fnc", [this] { closeBox(); }},
        {kKeyScene, "GOLV9fr6", "LV9fr6_fnc", take(kKey, kHeld, LV9item1)},
        {kKeyScene, "GOLV9fr3_3", "LV9fr3_3_fnc", [this] { closeBox(); }},
        {kEmptyBoxScene, "GOLV9fr3_4", "LV9fr3_4_fnc", [this] { closeBox(); }},
        // The hiding place: shut, open with the record, open and empty.
        {9, "GOLV9fr9", "LV9fr9_fnc",
         [this] { openPair(hatch_, {{!LV9item2, Target::next()}, {LV9item2, "LV9fr10"}}); }},
        {10, "GOLV9fr8_2", "LV9fr8_2_fnc", [this] { closePair(hatch_); }},
        {10, "GOLV9fr10", "LV9fr10_fnc", take(kRecord, kHeld, LV9item2)},
        {11, "GOLV9fr8_3", "LV9fr8_3_fnc", [this] { closePair(hatch_, "LV9fr8"); }},
        // The opened lock, the door, the book, the record player.
        {13, "GOLV9fr13", "LV9fr13_fnc", [this] { LV9fr13_fnc(); }},
        {15, "GOLV9fr15", "LV9fr15_fnc", [this] { LV9fr15_fnc(); }},
        {17, "GOLV9fr17", "LV9fr17_fnc", [this] { LV9fr17_fnc(); }},
        {kNote5Scene, kNote5Clip, "LV9ese5_fnc", [this] { LV9ese5_fnc(); }},
        {19, "GOLV9fr19", "LV9fr19_fnc", [this] { LV9fr19_fnc(); }},
        {kNote4Scene, kNote4Clip, "LV9ese4_fnc", [this] { LV9ese4_fnc(); }},
        // Every close-up's back button: the closed box leads to hub view 1, the open box to hub
        // view 2, the others to the hub view that shows the box as it was; the unlocked door opens
        // onto the door-open view.
        {kBoxScene, "GOLV9fr1", "LV9fr1_fnc", [this] { back({kHub1}); }},
        {"GOLV9fr1", {{kPlateScene, "LV9fr1_fnc2"}, {kKeyScene, "LV9fr1_fnc3"}, {kEmptyBoxScene, "LV9fr1_fnc4"}},
         [this] { back({kHub2}); }},
        {"GOLV9fr1",
         {{8, "LV9fr1_fnc5"}, {9, "LV9fr1_fnc6"}, {10, "LV9fr1_fnc7"}, {11, "LV9fr1_fnc8"}, {12, "LV9fr1_fnc9"},
          {13, "LV9fr1_fnc10"}, {14, "LV9fr1_fnc11"}, {15, "LV9fr1_fnc12"}, {17, "LV9fr1_fnc14"},
          {18, "LV9fr1_fnc15"}, {19, "LV9fr1_fnc16"}, {20, "LV9fr1_fnc17"}, {21, "LV9fr1_fnc18"}},
         [this] { back({{!LV9uusVaartus, kHub1}, {LV9uusVaartus, kHub2}}); }},
        {16, "GOLV9fr1", "LV9fr1_fnc13", walk({Fx::uksAvaneb, Fx::walkBak}, "LV9fr2")},
    };
}

// The scenes that do more than add their hotspots. Hub view 1's restore comes after its
// listeners; the open box's scenes make hub view 2 the back buttons' choice.
std::vector<Level09::Scene> Level09::sceneTable() {
    return {
        {1,
         [this] {
             setUpHotspots(1);
             LV9checkCH1();
         }},
        {2,
         [this] {
             LV9checkCH2();
             setUpHotspots(2);
         }},
        {kBoxScene, [this] { setUpBox(); },
         [this] {
             boxPanel_.teardown();
             boxLock_.teardown();
         }},
        {kPlateScene,
         [this] {
             LV9uusVaartus = true;
             LV9checkCH5();
             plate_.install(kScrews.lookUp(game_));
             setUpHotspots(kPlateScene);
         },
         [this] { plate_.teardown(); }},
        {kKeyScene,
         [this] {
             LV9uusVaartus = true;
             setUpHotspots(kKeyScene);
         }},
        {kEmptyBoxScene,
         [this] {
             LV9uusVaartus = true;
             setUpHotspots(kEmptyBoxScene);
         }},
        {kLockScene, [this] { setUpLock(); },
         [this] {
             lockPanel_.teardown();
             lock_.teardown();
         }},
        {kNote5Scene,
         [this] {
             LV9checkCH18();
             setUpHotspots(kNote5Scene);
         }},
        {kNote4Scene,
         [this] {
             LV9checkCH20();
             setUpHotspots(kNote4Scene);
         }},
    };
}

void Level09::closeBox() {
    LV9uusVaartus = false;
    go(Fx::openChest, {"LV9fr3"});
}

void Level09::LV9checkCH1() {
    if (LV9vinylPaigas && !LV9item4) clip(kNote4InRoom).gotoAndStop(kShown);
}

void Level09::LV9checkCH2() {
    LV9checkCH1();
    if (LV9kast && !LV9item1) clip(kOpenBox).gotoAndStop(kKeyInside);
    if (LV9kast && LV9item1) clip(kOpenBox).gotoAndStop(kBoxEmpty);
}

void Level09::LV9checkCH5() {
    plate_.restore(kScrews.lookUp(game_));
}

void Level09::LV9checkCH18() {
    if (LV9item5) hideNote(kNote5Clip);
}

void Level09::LV9checkCH20() {
    if (LV9item4) hideNote(kNote4Clip);
}

void Level09::hideNote(const char* note) {
    part(note).visible = false;
    untappable(note);
}

// Hub view 2 shows the box open: the plate, the key under it, or the box empty.
void Level09::LV9fr3_fnc2() {
    go(Fx::walkPast, {{LV9karpLahti && !LV9kast, "LV9fr4"}, {LV9kast && !LV9item1, "LV9fr5"}, {LV9item1, "LV9fr6"}});
}

// The box's opener shows the code panel until the code is solved; from then on it opens the box.
void Level09::LV9yos_2() {
    if (!LV9karpLahti) {
        boxPanel_.open();
        return;
    }
    go(Fx::openChest, {{!LV9kast, Target::next()}, {LV9kast && !LV9item1, "LV9fr5"}, {LV9item1, "LV9fr6"}});
}

// Taking the screwdriver uses both notes up, closing an examined one.
void Level09::LV9fr13_fnc() {
    inventory.use(kNote4);
    inventory.use(kNote5);
    inventory.pickUp(kScrewdriver, kHeld, LV9item3);
    leave(Target::next());
}

// The door takes the key only while it is selected.
void Level09::LV9fr15_fnc() {
    if (!inventory.selected(kKey, kHeld)) return;
    inventory.use(kKey);
    play(Fx::keyPut);
    leave(Target::next());
}

void Level09::LV9fr17_fnc() {
    LV9raamat = true;
    go(Fx::liiguta_midagi, {Target::next()});
}

// The record player takes the record only while it is selected; the record stays on it.
void Level09::LV9fr19_fnc() {
    if (!inventory.selected(kRecord, kHeld)) return;
    LV9vinylPaigas = true;
    inventory.use(kRecord);
    play({Fx::putPlace, Fx::vinylStart});
    leave(Target::next());
}

// The notes are taken in place: their scenes stay.
void Level09::LV9ese4_fnc() {
    hideNote(kNote4Clip);
    inventory.pickUp(kNote4, kHeld, LV9item4);
}

void Level09::LV9ese5_fnc() {
    inventory.pickUp(kNote5, kHeld, LV9item5);
    hideNote(kNote5Clip);
}

// The box: its panel hidden with its listeners, the dials with their mirrors and the checker, the
// opener, then the back button.
void Level09::setUpBox() {
    boxPanel_.install(kBoxDials.parts(game_), part(kBoxButtons.close), nullptr);
    boxLock_.install(kBoxDials.lookUp(game_));
    tap(kBoxButtons.opener, "LV9yos_2", [this] { LV9yos_2(); });
    setUpHotspots(kBoxScene);
}

// The seven dials: their panel, which the opener always shows, the dials with their mirrors and
// the checker, then the back button.
void Level09::setUpLock() {
    lockPanel_.install(kLockDials.parts(game_), part(kLockButtons.close), &part(kLockButtons.opener));
    lock_.install(kLockDials.lookUp(game_));
    setUpHotspots(kLockScene);
}

// The code panels: the box's opener is the level's own (LV9yos_2), the lock's the panel's.
mechanisms::CodePanel::Config Level09::codePanel(const char* closeHandler, const char* openerHandler) {
    return {.openerAllowed = {}, .play = effects(), .openerHandler = openerHandler, .closeHandler = closeHandler};
}

// Solved once: the box opens at once and its opener opens it from then on.
mechanisms::DialLock::Config Level09::boxLock() {
    return {.frames = 10,
            .answer = {std::begin(kBoxAnswer), std::end(kBoxAnswer)},
            .dialSound = Fx::swis,
            .gate = {},
            .solved = [this] { return LV9karpLahti; },
            .onOpen =
                [this] {
                    LV9karpLahti = true;
                    play(Fx::openChest);
                    boxPanel_.hide();
                    teardown();
                    move(Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV9ko1_2", "LV9ko2_2", "LV9ko3_2"},
            .checker = "LV9pok_2"};
}

// Opens on every visit once both notes are taken; after the screwdriver is gone it shows the lock
// empty.
mechanisms::DialLock::Config Level09::sevenDials() {
    return {.frames = 11,
            .answer = {std::begin(kLockAnswer), std::end(kLockAnswer)},
            .dialSound = Fx::swis,
            .gate = [this] { return LV9item4 && LV9item5; },
            .solved = {},
            .onOpen =
                [this] {
                    lockPanel_.hide();
                    teardown();
                    play(Fx::openChest);
                    move(LV9item3 ? Target("LV9fr13") : Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV9ko1", "LV9ko2", "LV9ko3", "LV9ko4", "LV9ko5", "LV9ko6", "LV9ko7"},
            .checker = "LV9pok"};
}

// The screwdriver, selected, takes the screws out; with the last one out it is used up and the
// plate comes off onto the key.
mechanisms::ScrewPlate::Config Level09::screwPlate() {
    return {.removed = {LV9k1, LV9k2, LV9k3, LV9k4},
            .done = LV9kast,
            .toolSelected = [this] { return inventory.lit(kScrewdriver); },
            .useTool = [this] { inventory.use(kScrewdriver); },
            .completionSound = Fx::liiguta_midagi,
            .leave = [this] { leave(Target::next()); },
            .play = effects(),
            .handlers = {.screws = {"LV9ju1s", "LV9ju2s", "LV9ju3s", "LV9ju4s"}, .checker = "LV9hohh"}};
}

void Level09::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(1), kNote4InRoom);
    uses.require(frameOfScene(2), kNote4InRoom);
    uses.require(frameOfScene(2), kOpenBox);
    const int box = frameOfScene(kBoxScene);
    uses.require(box, kBoxButtons.opener);
    uses.require(box, kBoxButtons.close);
    kBoxDials.declareUses(uses, box);
    kScrews.declareUses(uses, frameOfScene(kPlateScene));
    const int lock = frameOfScene(kLockScene);
    uses.require(lock, kLockButtons.opener);
    uses.require(lock, kLockButtons.close);
    kLockDials.declareUses(uses, lock);
}

void Level09::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV9item1);
    GAME_MEMBER(r, LV9item2);
    GAME_MEMBER(r, LV9item3);
    GAME_MEMBER(r, LV9item4);
    GAME_MEMBER(r, LV9item5);
    GAME_MEMBER(r, LV9karpLahti);
    GAME_MEMBER(r, LV9kast);
    GAME_MEMBER(r, LV9k1);
    GAME_MEMBER(r, LV9k2);
    GAME_MEMBER(r, LV9k3);
    GAME_MEMBER(r, LV9k4);
    GAME_MEMBER(r, LV9vinylPaigas);
    GAME_MEMBER(r, LV9raamat);
    GAME_MEMBER(r, LV9uusVaartus);
}

}  // namespace game

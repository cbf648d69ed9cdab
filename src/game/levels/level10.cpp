#include "game/levels/level10.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kHub4 = 4;
constexpr int kDoorOpen = 5;
constexpr int kEyeScene = 15;
constexpr int kPostsScene = 18;
constexpr int kTilesScene = 21;

// Slots: 1 the key; 2 the pick, then item 6; 3 the Horus statue, then item 7; 4 item 4; 5 the
// Anubis statue.
constexpr int kKeySlot = 1;
constexpr int kSlot2 = 2;
constexpr int kSlot3 = 3;
constexpr int kSlot4 = 4;
constexpr int kAnubisSlot = 5;
constexpr int kHeld = 2;
constexpr int kSecondHeld = 4;  // item 6 in slot 2, item 7 in slot 3
constexpr int kPickUsed = 3, kHorusPlaced = 3, kInTheEye = 5, kUsed = 4;
// Slots 4 and 5 light only while the other is not in state 3, which neither of them ever takes.
constexpr int kBlockingState = 3;

constexpr mechanisms::DialLock::Placement kPosts{.stem = "LV10post", .count = 4};
constexpr const char* kEye = "LV10silmFrame";
constexpr int kEyeFull = 4;

constexpr const char* kOpener = "LV10kastike";
constexpr const char* kClose = "LV10putNumber";
constexpr int kTiles = 9;
constexpr int kTileTapped = 2;

std::string tileName(int tile) {
    return "LV10tas" + std::to_string(tile);
}

// The nine tile names in number order: the whole answer.
std::string tileAnswer() {
    std::string all;
    for (int i = 1; i <= kTiles; ++i) all += tileName(i);
    return all;
}

// One placement of an eye item: the frames whose set lacks it, each with the frame of that set
// with the item added.
struct EyeStep {
    int slot;
    int heldState;
    int usedState;
    std::vector<std::pair<int, int>> frames;
};
// Frame 1 is the empty eye; 2, 8 and 7 hold item 6, 7 or 4 alone; 3 holds 6 and 4, 5 holds 6 and
// 7, 6 holds 7 and 4; 4 is full. The order of placing is free: item 4, then 7, then 6 runs through
// frames 1, 7, 6, 4. A step lists just the four frames without its own item.
const EyeStep kEyeSteps[] = {
    {kSlot2, kSecondHeld, kInTheEye, {{1, 2}, {6, 4}, {7, 3}, {8, 5}}},  // item 6
    {kSlot3, kSecondHeld, kInTheEye, {{1, 8}, {2, 5}, {3, 4}, {7, 6}}},  // item 7
    {kSlot4, kHeld, kUsed, {{1, 7}, {2, 3}, {5, 4}, {8, 6}}},            // item 4
};
}  // namespace

Level10::Level10(GameTimeline& game)
    : Level(game, 10),
      eye_(kEye, LV10silm),
      posts_(postsLock(), sceneListeners()),
      tilePanel_(tilesPanel(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    inventory.setRule(kKeySlot, {.selectable = Selectable::ruleB()});
    inventory.setRule(kSlot2, {.selectable = Selectable::states({kHeld, kSecondHeld})});
    inventory.setRule(kSlot3, {.selectable = Selectable::states({kHeld, kSecondHeld})});
    inventory.setRule(kSlot4, {.selectable = Selectable::ruleB(),
                               .selectGate = [this] { return inventory.state(kAnubisSlot) != kBlockingState; }});
    inventory.setRule(kAnubisSlot, {.selectable = Selectable::ruleB(),
                                    .selectGate = [this] { return inventory.state(kSlot4) != kBlockingState; }});
}

std::vector<Level10::Hotspot> Level10::hotspotTable() {
    return {
        // The four hub views; hub view 4 adds the way to item 7.
        {"GOLV10fr5", {{1, "LV10fr5_fnc"}, {2, "LV10fr5_fnc2"}, {3, "LV10fr5_fnc3"}, {kHub4, "LV10fr5_fnc4"}},
         [this] { go(Fx::walkPast, {{!LV10item2, "LV10fr5"}, {LV10item2, "LV10fr6"}}); }},
        {"GOLV10fr7", {{1, "LV10fr7_fnc"}, {2, "LV10fr7_fnc2"}, {3, "LV10fr7_fnc3"}, {kHub4, "LV10fr7_fnc4"}},
         [this] {
             go(Fx::walkPast,
                {{!LV10tellis, "LV10fr7"}, {LV10tellis && !LV10item6, "LV10fr8"}, {LV10item6, "LV10fr9"}});
         }},
        {"GOLV10fr10", {{1, "LV10fr10_fnc"}, {2, "LV10fr10_fnc2"}, {3, "LV10fr10_fnc3"}, {kHub4, "LV10fr10_fnc4"}},
         [this] { go(Fx::walkPast, {{!LV10anubis, "LV10fr10"}, {LV10anubis, "LV10fr11"}}); }},
        {"GOLV10fr12", {{1, "LV10fr12_fnc"}, {2, "LV10fr12_fnc2"}, {3, "LV10fr12_fnc3"}, {kHub4, "LV10fr12_fnc4"}},
         [this] { go(Fx::walkPast, {{!LV10horus, "LV10fr12"}, {LV10horus, "LV10fr13"}}); }},
        {"GOLV10fr14", {{1, "LV10fr14_fnc"}, {2, "LV10fr14_fnc2"}, {3, "LV10fr14_fnc3"}, {kHub4, "LV10fr14_fnc4"}},
         walk(Fx::walkPast, "LV10fr14")},
        {"GOLV10fr17", {{1, "LV10fr17_fnc"}, {2, "LV10fr17_fnc2"}, {3, "LV10fr17_fnc3"}, {kHub4, "LV10fr17_fnc4"}},
         [this] {
             go(Fx::walkPast, {{!LV10maasAuk, "LV10fr17"},
                               {LV10maasAuk && !LV10item3, "LV10fr18"},
                               {LV10maasAuk && LV10item3, "LV10fr19"}});
         }},
        {"GOLV10fr20", {{1, "LV10fr20_fnc"}, {2, "LV10fr20_fnc2"}, {3, "LV10fr20_fnc3"}, {kHub4, "LV10fr20_fnc4"}},
         [this] {
             go(Fx::walkPast,
                {{!LV10sarko, "LV10fr20"}, {LV10sarko && !LV10item5, "LV10fr21"}, {LV10item5, "LV10fr22"}});
         }},
        {"GOLV10fr25", {{1, "LV10fr25_fnc"}, {2, "LV10fr25_fnc2"}, {3, "LV10fr25_fnc3"}, {kHub4, "LV10fr25_fnc4"}},
         [this] { go(Fx::walkPast, {{!LV10item4, "LV10fr25"}, {LV10item4, "LV10fr26"}}); }},
        {"GOLV10fr27", {{1, "LV10fr27_fnc"}, {2, "LV10fr27_fnc2"}, {3, "LV10fr27_fnc3"}, {kHub4, "LV10fr27_fnc4"}},
         walk(Fx::walkPast, "LV10fr27")},
        {kHub4, "GOLV10fr23", "LV10fr23_fnc4",
         [this] { go(Fx::walkPast, {{!LV10item7, "LV10fr23"}, {LV10item7, "LV10fr24"}}); }},
        // The door-open view and its two exits.
        {kDoorOpen, "GOLV10fr23", "LV10fr23_end", [this] { levelExit(); }},
        {kDoorOpen, "GOLV10fr27", "LV10fr27_end", [this] { levelExit(); }},
        // The close-ups.
        {6, "GOLV10fr6", "LV10fr6_fnc", take(kSlot2, kHeld, LV10item2)},
        {8, "GOLV10fr8", "LV10fr8_fnc", [this] { LV10fr8_fnc(); }},
        {9, "GOLV10fr9", "LV10fr9_fnc", take(kSlot2, kSecondHeld, LV10item6)},
        {11, "GOLV10fr11", "LV10fr11_fnc", [this] { placeStatue(kAnubisSlot, kUsed, LV10anubis, LV10horus); }},
        {13, "GOLV10fr13", "LV10fr13_fnc", [this] { placeStatue(kSlot3, kHorusPlaced, LV10horus, LV10anubis); }},
        {kEyeScene, "LV10ehitame", "LV10ehitame_fnc", [this] { LV10ehitame_fnc(); }},
        {16, "GOLV10fr14_2", "LV10fr14_2_fnc", walk(Fx::openChest, "LV10fr14")},
        {16, "GOLV10fr16", "LV10fr16_fnc", take(kKeySlot, kHeld, LV10item1)},
        {17, "GOLV10fr14_3", "LV10fr14_3_fnc", walk(Fx::openChest, "LV10fr14")},
        {19, "GOLV10fr19", "LV10fr19_fnc", take(kSlot3, kHeld, LV10item3)},
        {22, "GOLV10fr22", "LV10fr22_fnc", take(kAnubisSlot, kHeld, LV10item5)},
        {24, "GOLV10fr24", "LV10fr24_fnc", take(kSlot3, kSecondHeld, LV10item7)},
        {26, "GOLV10fr26", "LV10fr26_fnc", take(kSlot4, kHeld, LV10item4)},
        {28, "GOLV10fr28", "LV10fr28_fnc", [this] { LV10fr28_fnc(); }},
        // The back buttons of scenes 6 to 29: the hub view the two statues pick. The unlocked
        // door's slides the door open onto the door-open view.
        {"GOLV10fr1",
         {{6, "LV10fr1_fnc1"},   {7, "LV10fr1_fnc2"},   {8, "LV10fr1_fnc3"},   {9, "LV10fr1_fnc4"},
          {10, "LV10fr1_fnc5"},  {11, "LV10fr1_fnc6"},  {12, "LV10fr1_fnc7"},  {13, "LV10fr1_fnc8"},
          {14, "LV10fr1_fnc9"},  {15, "LV10fr1_fnc10"}, {16, "LV10fr1_fnc11"}, {17, "LV10fr1_fnc12"},
          {18, "LV10fr1_fnc13"}, {19, "LV10fr1_fnc14"}, {20, "LV10fr1_fnc15"}, {21, "LV10fr1_fnc16"},
          {22, "LV10fr1_fnc17"}, {23, "LV10fr1_fnc18"}, {24, "LV10fr1_fnc19"}, {25, "LV10fr1_fnc20"},
          {26, "LV10fr1_fnc21"}, {27, "LV10fr1_fnc22"}, {28, "LV10fr1_fnc23"}},
         [this] {
             back({{!LV10anubis && !LV10horus, "lefkalv10"},
                   {!LV10anubis && LV10horus, "LV10fr1"},
                   {LV10anubis && !LV10horus, "LV10fr2"},
                   {LV10anubis && LV10horus, "LV10fr3"}});
         }},
        {29, "GOLV10fr1", "LV10fr1_fnc24", walk({Fx::slideDoor, Fx::walkBak}, "LV10fr4")},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level10::Scene> Level10::sceneTable() {
    return {
        // The eye keeps its frame: the teardown saves it, the restore shows it before any tap.
        {kEyeScene,
         [this] {
             LV10checkCH15();
             setUpHotspots(kEyeScene);
         },
         [this] { eye_.keep(game_); }},
        {kPostsScene,
         [this] {
             setUpHotspots(kPostsScene);
             posts_.install(kPosts.lookUp(game_));
         },
         [this] { posts_.teardown(); }},
        {kTilesScene, [this] { setUpTiles(); }, [this] { tilePanel_.teardown(); }},
    };
}

void Level10::LV10checkCH15() {
    eye_.show(game_);
}

// The posts open the hole once the brick is broken, and only once.
mechanisms::DialLock::Config Level10::postsLock() {
    return {.frames = 9,
            .answer = {5, 3, 9, 7},
            .dialSound = Fx::liiguta,
            .gate = [this] { return LV10tellis; },
            .solved = [this] { return LV10maasAuk; },
            .onOpen =
                [this] {
                    LV10maasAuk = true;
                    play(Fx::concreteStep);
                    leave(Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV10gh"},
            .checker = "LV10fafa"};
}

mechanisms::CodePanel::Config Level10::tilesPanel() {
    return {.openerAllowed = {}, .play = effects(), .openerHandler = "LV10yos", .closeHandler = "LV10tos"};
}

// The pick breaks the brick.
void Level10::LV10fr8_fnc() {
    // Without the pick selected the tap does nothing. The flag set next also releases the posts,
    // whose gate reads it.
    if (!inventory.selected(kSlot2, kHeld)) return;
    LV10tellis = true;
    inventory.use(kSlot2, kPickUsed);
    play({Fx::kirkaga, Fx::drill});
    leave(Target::next());
}

// The second statue to stand locks the pair in place with a grinding of stone.
void Level10::placeStatue(int slot, int usedState, bool& placed, bool other) {
    // The flag is set before leaving so that hubBack finds the hub with the statue standing. The
    // first statue plays one sound; with Horus already placed, Anubis plays both.
    if (!inventory.selected(slot, kHeld)) return;
    placed = true;
    inventory.use(slot, usedState);
    play(Fx::putPlace);
    if (other) play(Fx::blockMove);
    leave(Target::next());
}

void Level10::LV10fr28_fnc() {
    if (!inventory.selected(kKeySlot, kHeld)) return;
    inventory.use(kKeySlot, kUsed);
    play(Fx::keyPut);
    leave(Target::next());
}

// The full eye opens whatever is lit; until then the lit eye item goes into its socket, once.
void Level10::LV10ehitame_fnc() {
    auto& eye = clip(kEye);
    // Tested first so that a full eye needs no selected item. Once the key is taken, scene 16,
    // which still shows it, is skipped for LV10fr16.
    if (eye.currentFrame() == kEyeFull) {
        play(Fx::openChest2);
        leave(LV10item1 ? Target("LV10fr16") : Target::next());
        return;
    }
    for (const EyeStep& step : kEyeSteps) {
        // Using an item takes it out of its held state, so a later tap fails this test and cannot
        // place it again. With no fitting item selected the loop ends without a sound.
        if (!inventory.selected(step.slot, step.heldState)) continue;
        for (auto [from, to] : step.frames) {
            if (eye.currentFrame() != from) continue;
            inventory.use(step.slot, step.usedState);
            eye.gotoAndStop(to);
            play(Fx::concrMove);
            return;
        }
    }
}

// Every entry starts the sequence over with the panel shut.
void Level10::setUpTiles() {
    LV10stringCH21.clear();
    std::vector<rt::DisplayObject*> tiles;
    for (int i = 1; i <= kTiles; ++i) tiles.push_back(&part(tileName(i)));
    tilePanel_.install(tiles, part(kClose), &part(kOpener));
    setUpHotspots(kTilesScene);
    for (int i = 1; i <= kTiles; ++i) tap(tileName(i), "LV10mm", [this, i] { LV10mm(i); });
}

void Level10::LV10mm(int tile) {
    // The tile is marked before the check so that a wrong tap can be undone: resetTiles puts all
    // nine back to frame 1. Marked after the check, the wrong tile would stay on frame 2.
    clip(tileName(tile)).gotoAndStop(kTileTapped);
    play(Fx::puzzleVahetus);
    LV10stringCH21 += tileName(tile);
    LV10goho();
}

// Every name appended is eight characters, so the accepted strings are exactly the answer's
// non-empty beginnings.
void Level10::LV10goho() {
    static const std::string answer = tileAnswer();
    // Tiles 1, 2 and then 4 build a string the answer does not start with, so everything is
    // cleared and the player begins at tile 1 again; the wrong tap does not count as a new start.
    // Tapping one tile twice fails likewise. A correct beginning passes both branches and waits
    // for the next tap.
    if (!answer.starts_with(LV10stringCH21)) {
        play(Fx::negative);
        resetTiles();
    } else if (LV10stringCH21 == answer) {
        LV10sarko = true;
        play(Fx::concrMove);
        leave(Target::next());
    }
}

void Level10::resetTiles() {
    LV10stringCH21.clear();
    for (int i = 1; i <= kTiles; ++i) clip(tileName(i)).gotoAndStop(1);
}

void Level10::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(kEyeScene), kEye);
    kPosts.declareUses(uses, frameOfScene(kPostsScene));
    uses.require(frameOfScene(kTilesScene), kOpener);
    uses.require(frameOfScene(kTilesScene), kClose);
    for (int i = 1; i <= kTiles; ++i) uses.require(frameOfScene(kTilesScene), tileName(i));
}

void Level10::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV10item1);
    GAME_MEMBER(r, LV10item2);
    GAME_MEMBER(r, LV10item3);
    GAME_MEMBER(r, LV10item4);
    GAME_MEMBER(r, LV10item5);
    GAME_MEMBER(r, LV10item6);
    GAME_MEMBER(r, LV10item7);
    GAME_MEMBER(r, LV10horus);
    GAME_MEMBER(r, LV10anubis);
    GAME_MEMBER(r, LV10tellis);
    GAME_MEMBER(r, LV10maasAuk);
    GAME_MEMBER(r, LV10sarko);
    GAME_MEMBER(r, LV10silm);
    // The tapped string lies outside Level10Flags, so resetFlags leaves it alone and setUpTiles
    // empties it on entry.
    GAME_MEMBER(r, LV10stringCH21);
}

}  // namespace game

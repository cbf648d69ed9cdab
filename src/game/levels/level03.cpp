#include "game/levels/level03.h"

#include <utility>

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kDoorScene = 5;
constexpr int kDeskScene = 8;
constexpr int kDirtScene = 9;
constexpr int kBoxScene = 15;
constexpr int kOpenBoxScene = 16;
constexpr int kHub4 = 17;

constexpr int kKey = 1;
constexpr int kItem2 = 2;
constexpr int kItem3 = 3;
constexpr int kItem4 = 4;
constexpr int kItem5 = 5;
constexpr int kHeld = 2;
constexpr int kCombined = 3;
constexpr int kDialFrames = 10;

constexpr const char* kComputer = "LV3arvuti";
constexpr mechanisms::DialLock::Placement kComputerDials{.stem = "LV3Num", .count = 4};
constexpr const char* kComputerClose = "LV3putNumber";
constexpr const char* kBox = "LV3kastike";
constexpr mechanisms::DialLock::Placement kBoxDials{.stem = "LV3nu", .count = 4, .mirror = "_dup"};
constexpr const char* kBoxClose = "LV3putNumber2";
constexpr const char* kDirt = "maskee";
constexpr const char* kItem3Spot = "GOLV3fr8";
constexpr const char* kKeyClip = "LV3votmeke";
constexpr const char* kSpot = "LV3plekk";
constexpr const char* kSpot2 = "LV3plekk2";
// The spot clips: 1 dirty, 2 clean. The computer: 1 locked, 2 its code accepted. The key clip:
// 1 in the box, 2 taken.
constexpr int kClean = 2;
constexpr int kLocked = 1;
constexpr int kAccepted = 2;
constexpr int kKeyTaken = 2;

// The dial frames that show a code's digits.
std::vector<int> framesShowing(const int (&digits)[4]) {
    std::vector<int> frames;
    for (int d : digits) frames.push_back(d + 1);
    return frames;
}
}  // namespace

Level03::Level03(GameTimeline& game)
    : Level(game, 3),
      computerPanel_(computerPanel(), sceneListeners()),
      computerLock_(computerLock(), sceneListeners()),
      boxPanel_(boxPanel(), sceneListeners()),
      boxLock_(boxLock(), sceneListeners()),
      eraser_(dirt(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    // Each pair combines from either side, asking only that the partner is selected.
    constexpr std::pair<int, int> pairs[] = {{kItem2, kItem4}, {kItem4, kItem2}, {kItem3, kItem5}, {kItem5, kItem3}};
    for (auto [slot, partner] : pairs)
        inventory.setRule(slot, {.combination = Combination{.partner = partner, .partnerState = std::nullopt}});
}

std::vector<Level03::Hotspot> Level03::hotspotTable() {
    return {
        // Hub views 1 to 3 carry the same six go-buttons, hub view 4 their copies with an X; only
        // the cabinet's target depends on the view.
        {"GOLV3fr5", {{1, "LV3fr5_fnc"}, {2, "LV3fr5_fnc2"}, {3, "LV3fr5_fnc3"}}, walk(Fx::walkPast, "LV3fr5")},
        {kHub4, "XGOLV3fr5", "LV3fr5_fnc4", walk(Fx::walkPast, "LV3fr5")},
        {"GOLV3fr7", {{1, "LV3fr7_fnc"}, {2, "LV3fr7_fnc2"}, {3, "LV3fr7_fnc3"}}, walk(Fx::walkPast, "LV3fr8")},
        {kHub4, "XGOLV3fr7", "LV3fr7_fnc4", walk(Fx::walkPast, "LV3fr8")},
        {"GOLV3fr9", {{1, "LV3fr9_fnc"}, {2, "LV3fr9_fnc2"}, {3, "LV3fr9_fnc3"}}, walk(Fx::walkPast, "LV3fr9")},
        {kHub4, "XGOLV3fr9", "LV3fr9_fnc4", walk(Fx::walkPast, "LV3fr9")},
        {"GOLV3fr10", {{1, "LV3fr10_fnc"}, {2, "LV3fr10_fnc2"}}, walk(Fx::walkPast, "LV3fr10")},
        {3, "GOLV3fr10", "LV3fr10_fnc3", walk(Fx::walkPast, "LV3fr11")},
        {kHub4, "XGOLV3fr10", "LV3fr10_fnc4", walk(Fx::walkPast, "LV3fr12")},
        {"GOLV3fr13", {{1, "LV3fr13_fnc"}, {2, "LV3fr13_fnc2"}, {3, "LV3fr13_fnc3"}}, [this] { LV3fr13_fnc(); }},
        {kHub4, "XGOLV3fr13", "LV3fr13_fnc4", [this] { LV3fr13_fnc(); }},
        {"GOLV3fr15", {{1, "LV3fr15_fnc"}, {2, "LV3fr15_fnc2"}, {3, "LV3fr15_fnc3"}}, walk(Fx::walkPast, "LV3fr15")},
        {kHub4, "XGOLV3fr15", "LV3fr15_fnc4", walk(Fx::walkPast, "LV3fr15")},
        {1, "GOLV3fr2", "LV3fr2_fnc", take(kItem5, kHeld, LV3item5, "LV3fr2")},
        // The door-open view.
        {4, "GOLV3fr5", "LV3fr5_end", [this] { levelExit(); }},
        // The close-ups.
        {kDoorScene, "GOLV3fr6", "LV3fr6_fnc", [this] { LV3fr6_fnc(); }},
        {kDeskScene, kItem3Spot, "LV3fr8_fnc", [this] { LV3fr8_fnc(); }},
        {10, "GOLV3fr11", "LV3fr11_fnc", [this] { LV3fr11_fnc(); }},
        {11, "GOLV3fr12", "LV3fr12_fnc", take(kItem2, kHeld, LV3item2)},
        {13, "GOLV3fr14", "LV3fr14_fnc", take(kItem4, kHeld, LV3item4)},
        {kOpenBoxScene, kKeyClip, "voti3_fnc", [this] { voti3_fnc(); }},
        // Every close-up's back button: hub view 1 until item 5 is taken, hub view 2 until the
        // glass is broken, hub view 3 until item 2 is taken, hub view 4 from then on. Leaving the
        // unlocked door opens it onto the door-open view.
        {"GOLV3fr1",
         {{kDoorScene, "LV3fr1_fnc1"}, {8, "LV3fr1_fnc4"}, {9, "LV3fr1_fnc5"}, {10, "LV3fr1_fnc6"},
          {11, "LV3fr1_fnc7"}, {12, "LV3fr1_fnc8"}, {13, "LV3fr1_fnc9"}, {14, "LV3fr1_fnc10"},
          {15, "LV3fr1_fnc11"}, {16, "LV3fr1_fnc12"}},
         [this] {
             back({{!LV3item5, "lefkalv3"},
                   {LV3item5 && !LV3klaasKatki, "LV3fr2"},
                   {LV3klaasKatki && !LV3item2, "LV3fr3"},
                   {LV3item2, "LV3fr17"}});
         }},
        {6, "GOLV3fr1", "LV3fr1_fnc2", walk({Fx::uksAvaneb, Fx::walkBak}, "LV3fr4")},
    };
}

// The scenes that do more than add their hotspots; scene 7's frame has no script.
std::vector<Level03::Scene> Level03::sceneTable() {
    const auto hubView = [this](int k) -> Scene {
        return {k, [this, k] {
                    LV3lajata();
                    setUpHotspots(k);
                }};
    };
    return {
        hubView(1),
        hubView(2),
        hubView(3),
        hubView(4),
        {kDeskScene, [this] { setUpComputer(); },
         [this] {
             computerPanel_.teardown();
             computerLock_.teardown();
         }},
        // The eraser comes after the back button's listener.
        {kDirtScene,
         [this] {
             vaatameCH9();
             setUpHotspots(kDirtScene);
             eraser_.install(part(kDirt), game_);
         },
         [this] { eraser_.teardown(); }},
        {kBoxScene, [this] { setUpBox(); },
         [this] {
             boxPanel_.teardown();
             boxLock_.teardown();
         }},
        {kOpenBoxScene,
         [this] {
             LV3checkH16();
             setUpHotspots(kOpenBoxScene);
         }},
        {kHub4,
         [this] {
             LV3lajata2();
             setUpHotspots(kHub4);
         }},
    };
}

void Level03::LV3fr13_fnc() {
    go(Fx::walkPast, {{!LV3item4, "LV3fr13"}, {LV3item4, "LV3fr14"}});
}

// The door takes the key only while the key's slot is selected; no flag records it, since the
// unlocked door's close-up only leads on to the door-open view.
void Level03::LV3fr6_fnc() {
    if (!inventory.lit(kKey)) return;
    play(Fx::keyPut);
    inventory.use(kKey);
    puhastusCH(kDoorScene);
    move(Target::next());
}

// Item 3 is taken in place: the desk and its code panel stay.
void Level03::LV3fr8_fnc() {
    inventory.pickUp(kItem3, kHeld, LV3item3);
    part(kItem3Spot).visible = false;
}

// The glass takes the hammer from either of its slots and uses up both.
void Level03::LV3fr11_fnc() {
    if (!inventory.selected(kItem3, kCombined) && !inventory.selected(kItem5, kCombined)) return;
    inventory.use(kItem3);
    inventory.use(kItem5);
    LV3klaasKatki = true;
    play(Fx::shatter);
    leave(Target::next());
}

// The key is taken in place; the open box shows it taken from then on.
void Level03::voti3_fnc() {
    if (LV3item1) return;
    inventory.pickUp(kKey, kHeld, LV3item1);
    clip(kKeyClip).gotoAndStop(kKeyTaken);
}

void Level03::LV3lajata() {
    if (LV3puhastatud) clip(kSpot).gotoAndStop(kClean);
}

void Level03::LV3lajata2() {
    if (LV3puhastatud) clip(kSpot2).gotoAndStop(kClean);
}

void Level03::LV3lajataCH8() {
    if (LV3arvutiKood) clip(kComputer).gotoAndStop(kAccepted);
}

void Level03::gggg() {
    if (LV3item3) part(kItem3Spot).visible = false;
}

void Level03::vaatameCH9() {
    eraser_.restore(part(kDirt));
}

void Level03::LV3checkH16() {
    if (LV3item1) clip(kKeyClip).gotoAndStop(kKeyTaken);
}

// The desk: the computer's restore, its code panel hidden with its listeners, the dials and the
// checker, then item 3's restore and its spot.
void Level03::setUpComputer() {
    LV3lajataCH8();
    computerPanel_.install(kComputerDials.parts(game_), part(kComputerClose), &part(kComputer));
    computerLock_.install(kComputerDials.lookUp(game_));
    gggg();
    setUpHotspots(kDeskScene);
}

// The box: its code panel hidden with its listeners, the dials with their mirrors on the box and
// the checker, then the back button.
void Level03::setUpBox() {
    boxPanel_.install(kBoxDials.parts(game_), part(kBoxClose), &part(kBox));
    boxLock_.install(kBoxDials.lookUp(game_));
    setUpHotspots(kBoxScene);
}

// Accepted once the dirt is wiped, and only once: the screen then shows the box's code and the
// player stays at the desk.
mechanisms::DialLock::Config Level03::computerLock() {
    return {.frames = kDialFrames,
            .answer = framesShowing(kComputerCode),
            .gate = [this] { return LV3puhastatud; },
            .solved = [this] { return LV3arvutiKood; },
            .onOpen =
                [this] {
                    play(Fx::compComp);
                    LV3arvutiKood = true;
                    clip(kComputer).gotoAndStop(kAccepted);
                    computerPanel_.hide();
                    computerLock_.removeChecker();
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"kohv"},
            .checker = "kass"};
}

// Opens on its code each time once the computer has accepted its own.
mechanisms::DialLock::Config Level03::boxLock() {
    return {.frames = kDialFrames,
            .answer = framesShowing(kBoxCode),
            .gate = [this] { return LV3arvutiKood; },
            .solved = {},
            .onOpen =
                [this] {
                    LV3kastiKood = true;
                    boxPanel_.hide();
                    teardown();
                    play(Fx::openChest);
                    move(Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"kohhv1", "kohhv2", "kohhv3", "kohhv4"},
            .checker = "koier"};
}

// The code panels: the computer's opener refuses once its code is accepted.
mechanisms::CodePanel::Config Level03::computerPanel() {
    return {.openerAllowed = [this] { return clip(kComputer).currentFrame() == kLocked; },
            .play = effects(),
            .openerHandler = "gsddd",
            .closeHandler = "hohoh"};
}

mechanisms::CodePanel::Config Level03::boxPanel() {
    return {.openerAllowed = {}, .play = effects(), .openerHandler = "hhdfdd", .closeHandler = "hhdsss"};
}

// Wiped with the soaked rag, from whichever slot holds it; both slots end used.
mechanisms::EraseToReveal::Config Level03::dirt() {
    return {.offset = {168.1, 141.1},
            .erased = erased,
            .pressAllowed = [this] { return inventory.selected(kItem2, kCombined) || inventory.selected(kItem4, kCombined); },
            .onPress = {},
            .onDone =
                [this] {
                    LV3puhastatud = true;
                    inventory.use(kItem4);
                    inventory.use(kItem2);
                },
            .play = effects(),
            .handlers = {.press = "startDrawing",
                         .release = "stopDrawing",
                         .move = "maskMove",
                         .out = "maskOut",
                         .over = "maskOver"}};
}

void Level03::declareSceneUses(rt::InstanceUses& uses) {
    for (int k = 1; k <= 4; ++k) uses.require(frameOfScene(k), kSpot);
    uses.require(frameOfScene(kHub4), kSpot2);
    const int desk = frameOfScene(kDeskScene);
    uses.require(desk, kComputer);
    uses.require(desk, kComputerClose);
    kComputerDials.declareUses(uses, desk);
    uses.require(frameOfScene(kDirtScene), kDirt);
    const int box = frameOfScene(kBoxScene);
    uses.require(box, kBox);
    uses.require(box, kBoxClose);
    kBoxDials.declareUses(uses, box);
}

void Level03::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV3klaasKatki);
    GAME_MEMBER(r, LV3item1);
    GAME_MEMBER(r, LV3item2);
    GAME_MEMBER(r, LV3item3);
    GAME_MEMBER(r, LV3item4);
    GAME_MEMBER(r, LV3item5);
    GAME_MEMBER(r, LV3puhastatud);
    GAME_MEMBER(r, LV3arvutiKood);
    GAME_MEMBER(r, LV3kastiKood);
    GAME_MEMBER(r, erased);
}

}  // namespace game

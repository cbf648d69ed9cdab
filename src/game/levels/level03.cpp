#include "game/levels/level03.h"

#include <utility>

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 17;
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
constexpr const char* kComputerDials[] = {"LV3Num1", "LV3Num2", "LV3Num3", "LV3Num4"};
constexpr const char* kComputerClose = "LV3putNumber";
constexpr const char* kBox = "LV3kastike";
constexpr const char* kBoxDials[] = {"LV3nu1", "LV3nu2", "LV3nu3", "LV3nu4"};
constexpr const char* kBoxMirrors[] = {"LV3nu1_dup", "LV3nu2_dup", "LV3nu3_dup", "LV3nu4_dup"};
constexpr const char* kBoxClose = "LV3putNumber2";
constexpr const char* kDirt = "maskee";
constexpr const char* kItem3Spot = "GOLV3fr8";
constexpr const char* kKeyClip = "LV3votmeke";
constexpr const char* kSpot = "LV3plekk";
constexpr const char* kSpot2 = "LV3plekk2";
// The spot clips and the computer: frame 1 dirty or locked, 2 clean or accepted; the key clip:
// 1 in the box, 2 taken.
constexpr int kDone = 2;

// The dial frames that show a code's digits.
std::vector<int> framesShowing(const int (&digits)[4]) {
    std::vector<int> frames;
    for (int d : digits) frames.push_back(d + 1);
    return frames;
}
}  // namespace

Level03::Level03(GameTimeline& game)
    : Level(game, 3),
      computerPanel_({.openerAllowed = [this] { return clip(kComputer).currentFrame() == 1; }, .play = effects()},
                     sceneListeners()),
      computerLock_(computerLock(), sceneListeners()),
      boxPanel_({.openerAllowed = {}, .play = effects()}, sceneListeners()),
      boxLock_(boxLock(), sceneListeners()),
      eraser_(dirt(), sceneListeners()) {
    defineHotspots(hotspotTable());
    // Each pair combines from either side, asking only that the partner is selected.
    constexpr std::pair<int, int> pairs[] = {{kItem2, kItem4}, {kItem4, kItem2}, {kItem3, kItem5}, {kItem5, kItem3}};
    for (auto [slot, partner] : pairs)
        inventory.setRule(slot, {.combination = Combination{.partner = partner, .partnerState = std::nullopt}});

    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    for (int k = 1; k <= 4; ++k)
        scenes[k - 1] = {k, [this, k] {
            LV3lajata(kSpot);
            setUpHotspots(k);
        }};
    scenes[kHub4 - 1] = {kHub4, [this] {
        LV3lajata(kSpot2);
        setUpHotspots(kHub4);
    }};
    // Scene 7's frame has no script.
    scenes[6] = {7, {}};
    scenes[kDeskScene - 1] = {kDeskScene, [this] { setUpComputer(); },
                              [this] {
                                  computerPanel_.teardown();
                                  computerLock_.teardown();
                              }};
    // The eraser comes after the back button's listener.
    scenes[kDirtScene - 1] = {kDirtScene, [this] {
                                  setUpHotspots(kDirtScene);
                                  eraser_.restore(part(kDirt));
                                  eraser_.install(part(kDirt), game_);
                              },
                              [this] { eraser_.teardown(); }};
    scenes[kBoxScene - 1] = {kBoxScene, [this] { setUpBox(); },
                             [this] {
                                 boxPanel_.teardown();
                                 boxLock_.teardown();
                             }};
    scenes[kOpenBoxScene - 1] = {kOpenBoxScene, [this] {
        LV3checkH16();
        setUpHotspots(kOpenBoxScene);
    }};
    defineScenes(std::move(scenes));
}

std::vector<Level03::Hotspot> Level03::hotspotTable() {
    std::vector<Hotspot> t;
    // The four hub views carry the same six go-buttons (hub view 4's names start with an X); only
    // the cabinet's target depends on the view it stands on.
    const struct {
        int scene;
        const char* prefix;
        const char* n;
        const char* cabinet;
    } hubs[] = {{1, "", "", "LV3fr10"}, {2, "", "2", "LV3fr10"}, {3, "", "3", "LV3fr11"}, {kHub4, "X", "4", "LV3fr12"}};
    for (const auto& h : hubs) {
        auto add = [&](const char* button, const char* handler, std::function<void()> run) {
            t.push_back({h.scene, std::string(h.prefix) + button, std::string(handler) + h.n, std::move(run)});
        };
        add("GOLV3fr5", "LV3fr5_fnc", walk("LV3fr5"));
        add("GOLV3fr7", "LV3fr7_fnc", walk("LV3fr8"));
        add("GOLV3fr9", "LV3fr9_fnc", walk("LV3fr9"));
        add("GOLV3fr10", "LV3fr10_fnc", walk(h.cabinet));
        add("GOLV3fr13", "LV3fr13_fnc", [this] { LV3fr13_fnc(); });
        add("GOLV3fr15", "LV3fr15_fnc", walk("LV3fr15"));
    }
    const std::vector<Hotspot> rest = {
        {1, "GOLV3fr2", "LV3fr2_fnc", [this] { LV3fr2_fnc(); }},
        // The door-open view.
        {4, "GOLV3fr5", "LV3fr5_end", [this] { levelExit(); }},
        {kDoorScene, "GOLV3fr6", "LV3fr6_fnc", [this] { LV3fr6_fnc(); }},
        {kDeskScene, kItem3Spot, "LV3fr8_fnc", [this] { LV3fr8_fnc(); }},
        {10, "GOLV3fr11", "LV3fr11_fnc", [this] { LV3fr11_fnc(); }},
        {11, "GOLV3fr12", "LV3fr12_fnc", [this] { LV3fr12_fnc(); }},
        {13, "GOLV3fr14", "LV3fr14_fnc", [this] { LV3fr14_fnc(); }},
        {kOpenBoxScene, kKeyClip, "voti3_fnc", [this] { voti3_fnc(); }},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // Every close-up's back button, numbered by scene less 4. Leaving the unlocked door opens it
    // onto the door-open view.
    for (int scene = kDoorScene; scene <= 16; ++scene) {
        if (scene == 7) continue;
        std::function<void()> run = [this] { hubBack(); };
        if (scene == 6) run = [this] { go({Fx::uksAvaneb, Fx::walkBak}, {"LV3fr4"}); };
        t.push_back({scene, "GOLV3fr1", "LV3fr1_fnc" + std::to_string(scene - 4), std::move(run)});
    }
    return t;
}

std::function<void()> Level03::walk(std::string label) {
    return [this, label = std::move(label)] { go(Fx::walkPast, {Target(label)}); };
}

void Level03::hubBack() {
    back({{!LV3item5, "lefkalv3"},
          {LV3item5 && !LV3klaasKatki, "LV3fr2"},
          {LV3klaasKatki && !LV3item2, "LV3fr3"},
          {LV3item2, "LV3fr17"}});
}

void Level03::LV3fr13_fnc() {
    go(Fx::walkPast, {{!LV3item4, "LV3fr13"}, {LV3item4, "LV3fr14"}});
}

void Level03::LV3fr2_fnc() {
    inventory.pickUp(kItem5, kHeld, LV3item5);
    leave(Target("LV3fr2"));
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

void Level03::LV3fr12_fnc() {
    inventory.pickUp(kItem2, kHeld, LV3item2);
    leave(Target::next());
}

void Level03::LV3fr14_fnc() {
    inventory.pickUp(kItem4, kHeld, LV3item4);
    leave(Target::next());
}

// The key is taken in place; the open box shows it taken from then on.
void Level03::voti3_fnc() {
    if (LV3item1) return;
    inventory.pickUp(kKey, kHeld, LV3item1);
    clip(kKeyClip).gotoAndStop(kDone);
}

void Level03::LV3lajata(const char* spot) {
    if (LV3puhastatud) clip(spot).gotoAndStop(kDone);
}

void Level03::LV3lajataCH8() {
    if (LV3arvutiKood) clip(kComputer).gotoAndStop(kDone);
}

void Level03::gggg() {
    if (LV3item3) part(kItem3Spot).visible = false;
}

void Level03::LV3checkH16() {
    if (LV3item1) clip(kKeyClip).gotoAndStop(kDone);
}

// The desk: the computer's restore, its code panel hidden with its listeners, the dials and the
// checker, then item 3's restore and its spot.
void Level03::setUpComputer() {
    LV3lajataCH8();
    std::vector<rt::DisplayObject*> dials;
    std::vector<mechanisms::DialLock::Dial> lock;
    for (const char* d : kComputerDials) {
        dials.push_back(&part(d));
        lock.push_back({&clip(d)});
    }
    computerPanel_.install(dials, part(kComputerClose), &part(kComputer));
    computerLock_.install(lock);
    gggg();
    setUpHotspots(kDeskScene);
}

// The box: its code panel hidden with its listeners, the dials with their mirrors on the box and
// the checker, then the back button.
void Level03::setUpBox() {
    std::vector<rt::DisplayObject*> dials;
    std::vector<mechanisms::DialLock::Dial> lock;
    for (size_t i = 0; i < 4; ++i) {
        dials.push_back(&part(kBoxDials[i]));
        lock.push_back({&clip(kBoxDials[i]), &clip(kBoxMirrors[i])});
    }
    boxPanel_.install(dials, part(kBoxClose), &part(kBox));
    boxLock_.install(lock);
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
                    clip(kComputer).gotoAndStop(kDone);
                    computerPanel_.hide();
                    computerLock_.removeChecker();
                },
            .onTurn = {},
            .play = effects()};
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
            .play = effects()};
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
            .play = effects()};
}

void Level03::declareSceneUses(rt::InstanceUses& uses) {
    for (int k = 1; k <= 4; ++k) uses.require(frameOfScene(k), kSpot);
    uses.require(frameOfScene(kHub4), kSpot2);
    const int desk = frameOfScene(kDeskScene);
    uses.require(desk, kComputer);
    uses.require(desk, kComputerClose);
    for (const char* d : kComputerDials) uses.require(desk, d);
    uses.require(frameOfScene(kDirtScene), kDirt);
    const int box = frameOfScene(kBoxScene);
    uses.require(box, kBox);
    uses.require(box, kBoxClose);
    for (const char* d : kBoxDials) uses.require(box, d);
    for (const char* d : kBoxMirrors) uses.require(box, d);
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

#include "game/levels/level11.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 29;
constexpr int kTiles = 4, kNarrow = 5, kNarrowTaken = 6, kCabinet = 15, kPlace3 = 20, kUnlockedDoor = 22,
              kCompartment = 23;
constexpr double kPaintingHome = 527, kPaintingAside = 326;

// Slot 1: the pick (2, used 3), the door key (4, used 5). Slot 2: item 2 (2), soaked (3), used
// (4), the box (5), examined (6), unlocked with the lid shut (7) or open (8), put away (9), spent
// (10). Slot 3: item 3 (2), the torch (3), lit (4), used (5). Slot 4: item 4 (2), used (4).
// Slot 5: a paper half (2 or 3), the joined paper (4), examined (5), the box key (7), used (8).
constexpr int kPick = 2, kPickUsed = 3, kDoorKey = 4, kDoorKeyUsed = 5;
constexpr int kBox = 5, kBoxExamined = 6, kLidShut = 7, kLidOpen = 8, kBoxAway = 9, kBoxSpent = 10;
constexpr int kTorch = 3, kTorchLit = 4, kTorchUsed = 5;
constexpr int kJoinedPaper = 4, kPaperExamined = 5, kBoxKey = 7, kBoxKeyUsed = 8;

}  // namespace

Level11::Level11(GameTimeline& game)
    : Level(game, 11),
      tiles_({.startAngles = {180, -90, -90, 90, 180, 180, 90, -90, 90, 90, 180, -90, 90, 180, -90, -90, 90, -90, 180, -90},
              .tapSound = Fx::puzzleVahetus,
              .gate = {},
              .onSolved =
                  [this] {
                      LV11maal = true;
                      play(Fx::liiguta_midagi);
                      leave(Target::next());
                  },
              .play = effects()},
             sceneListeners()),
      cabinetPanel_({.openerAllowed = {}, .play = effects()}, sceneListeners()),
      cabinet_({.frames = 10,
                .answer = {4, 7, 7, 4},
                .gate = [this] { return inventory.state(2) >= kLidShut; },
                .solved = {},
                .onOpen =
                    [this] {
                        cabinetPanel_.hide();
                        teardown();
                        play(Fx::openChest);
                        move(LV11item9 ? Target("LV11fr16") : Target::next());
                    },
                .onTurn = {},
                .play = effects()},
               sceneListeners()),
      compartment_({.frames = 4,
                    .answer = {2, 3, 1, 4},
                    .gate = [this] { return inventory.state(5) > 3; },
                    .solved = {},
                    .onOpen =
                        [this] {
                            LV11head = true;
                            compartment_.setDialsTo(5);
                            play(Fx::openChest);
                            teardown();
                            move(LV11item6 ? Target("LV11fr24") : Target::next());
                        },
                    .onTurn = {},
                    .play = effects()},
                   sceneListeners()) {
    defineHotspots(hotspotTable());
    inventory.setRule(1, {.selectable = Selectable::states({kPick, kDoorKey})});
    inventory.setRule(2, {.rows = slot2Rows()});
    inventory.setRule(3, {.selectable = Selectable::states({2, kTorch, kTorchLit}),
                          .combination = Combination{.partner = 2, .partnerState = 3}});
    inventory.setRule(4, {.selectable = Selectable::ruleB(),
                          .selectGate = [this] { return inventory.state(5) != 3; },
                          .own = [this](rt::Event&) {
                              if (!(inventory.state(2) == 2 && inventory.lit(2) && inventory.state(4) == 2)) return false;
                              soak();
                              return true;
                          }});
    inventory.setRule(5, {.rows = slot5Rows()});

    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    auto scene = [&scenes](int k) -> Scene& { return scenes[static_cast<size_t>(k - 1)]; };
    scene(1) = {1, [this] {
        setUpHotspots(1);
        if (LV11maal) clip("LV11mbig1").gotoAndStop(2);
    }};
    scene(2) = {2, [this] {
        if (LV11maal) clip("LV11mbig2").gotoAndStop(2);
        setUpHotspots(2);
    }};
    scene(kTiles) = {kTiles, [this] {
                         setUpHotspots(kTiles);
                         tiles_.install(parts("LV11pz", 20));
                     },
                     [this] { tiles_.teardown(); }};
    scene(kNarrow) = {kNarrow, [this] {
                          placeNarrowPainting("kitseMaal");
                          setUpHotspots(kNarrow);
                          tap("kitseMaal", "kitseMaal_fnc", [this] { kitseMaal_fnc("kitseMaal"); });
                      },
                      [this] { LV11asukas = true; }};
    scene(kNarrowTaken) = {kNarrowTaken, [this] {
                               placeNarrowPainting("kitseMaal2");
                               setUpHotspots(kNarrowTaken);
                               tap("kitseMaal2", "kitseMaal_fnc2", [this] { kitseMaal_fnc("kitseMaal2"); });
                           },
                           [this] { LV11asukas = true; }};
    scene(kCabinet) = {kCabinet, [this] {
                           auto nu = parts("LV11nu", 4);
                           cabinetPanel_.install(nu, part("LV11putNumber"), &part("LV11kastike"));
                           if (LV11item5_2) part("LV11paber2").visible = false;
                           setUpHotspots(kCabinet);
                           cabinet_.install(dials("LV11nu", 4));
                       },
                       [this] {
                           cabinet_.teardown();
                           cabinetPanel_.teardown();
                       }};
    scene(kPlace3) = {kPlace3, [this] {
        if (LV11item5) part("LV11paber1").visible = false;
        setUpHotspots(kPlace3);
    }};
    scene(kCompartment) = {kCompartment, [this] {
                               part("GOLV11fr23").visible = false;
                               if (LV11head) part("GOLV11fr23").visible = true;
                               setUpHotspots(kCompartment);
                               compartment_.install(dials("pdr", 4));
                           },
                           [this] { compartment_.teardown(); }};
    defineScenes(std::move(scenes));
}

Target Level11::hub() const {
    return LV11item4 ? Target("LV11fr1") : Target("lefkalv11");
}

std::vector<Level11::Hotspot> Level11::hotspotTable() {
    std::vector<Hotspot> t;
    auto walk = [this](Sounds sounds, Target to) { return [this, sounds, to] { go(sounds, {to}); }; };
    auto add = [&t](int scene, const char* path, std::function<void()> run) {
        // Handlers are named after their hotspot (`GOLV11fr3` runs `LV11fr3_fnc`).
        std::string name = path;
        if (name.rfind("GO", 0) == 0) name = name.substr(2);
        t.push_back({scene, path, name + "_fnc", std::move(run)});
    };
    t.push_back({1, "kankuLV11", "kankuLV11_fnc", [this] { pickUpAndMoveOn(4, 2, LV11item4); }});
    for (int hub = 1; hub <= 2; ++hub) {
        add(hub, "GOLV11fr3", [this] { go(Fx::walkPast, {{!LV11maal, "LV11fr3"}, {!LV11item3, "LV11fr4"}, {"LV11fr5"}}); });
        add(hub, "GOLV11fr6", [this] { go(Fx::walkPast, {{inventory.state(1) <= 2, "LV11fr6"}, {"LV11fr7"}}); });
        add(hub, "GOLV11fr17", walk(Fx::walkPast, "LV11fr17"));
        add(hub, "GOLV11fr20", walk(Fx::walkPast, "LV11fr20"));
        add(hub, "GOLV11fr22", walk(Fx::walkPast, "LV11fr22"));
        add(hub, "GOLV11fr25", [this] { go(Fx::walkPast, {{!LV11item1, "LV11fr25"}, {"LV11fr26"}}); });
        add(hub, "GOLV11fr27", [this] { go(Fx::walkPast, {{!LV11item2, "LV11fr27"}, {"LV11fr28"}}); });
    }
    t.push_back({3, "GOLV11fr20", "LV11fr20_end", [this] { levelExit(); }});
    add(kNarrow, "GOLV11fr5", [this] { LV11fr5_fnc(); });
    add(7, "GOLV11fr7", [this] { LV11fr7_fnc(); });
    add(8, "GOLV11fr8", [this] { go(Fx::openChest, {{!LV11valgus, Target::next()}, {"LV11fr9"}}); });
    add(9, "GOLV11fr7_2", walk(Fx::openChest, "LV11fr7"));
    add(9, "GOLV11fr9", [this] { LV11fr9_fnc(); });
    add(10, "GOLV11fr7_3", walk(Fx::openChest, "LV11fr7"));
    add(10, "GOLV11fr10", [this] { go(Fx::walkBak, {{!LV11item8, "LV11fr10"}, {"LV11fr11"}}); });
    add(11, "GOLV11fr12", walk(Fx::walkBak, "LV11fr12"));
    add(11, "GOLV11fr14", walk(Fx::walkBak, "LV11fr14"));
    add(12, "GOLV11fr13", walk(Fx::walkBak, "LV11fr13"));
    add(12, "GOLV11fr14_2", walk(Fx::walkBak, "LV11fr14"));
    add(13, "GOLV11fr13_2", [this] { pickUpAndMoveOn(2, kBox, LV11item8); });
    t.push_back({kCabinet, "LV11paber2", "LV11paber2_fnc", [this] { takePaperHalf("LV11paber2", 2, 3, LV11item5_2); }});
    add(16, "GOLV11fr16", [this] { LV11fr16_fnc(); });
    add(16, "GOLV11fr14_4", walk(Fx::openChest, "LV11fr14"));
    add(17, "GOLV11fr14_3", walk(Fx::openChest, "LV11fr14"));
    add(18, "GOLV11fr18", walk(Fx::liiguta_midagi, Target::next()));
    add(18, "GOLV11fr19", walk(Fx::liiguta_midagi, "LV11fr19"));
    add(19, "GOLV11fr17_2", walk(Fx::liiguta_midagi, Target::previous()));
    add(19, "GOLV11fr19_2", walk(Fx::liiguta_midagi, "LV11fr19"));
    add(kPlace3, "GOLV11fr17_3", walk(Fx::liiguta_midagi, "LV11fr17"));
    add(kPlace3, "GOLV11fr18_2", walk(Fx::liiguta_midagi, "LV11fr18"));
    t.push_back({kPlace3, "LV11paber1", "LV11paber1_fnc", [this] { takePaperHalf("LV11paber1", 3, 2, LV11item5); }});
    add(21, "GOLV11fr21", [this] { LV11fr21_fnc(); });
    add(kCompartment, "GOLV11fr23", [this] { go(Fx::openChest, {{!LV11item6, Target::next()}, {"LV11fr24"}}); });
    add(24, "GOLV11fr22_2", walk(Fx::openChest, Target::previous()));
    add(24, "GOLV11fr24", [this] { pickUpAndMoveOn(5, kBoxKey, LV11item6); });
    add(25, "GOLV11fr22_3", walk(Fx::openChest, "LV11fr22"));
    add(26, "GOLV11fr26", [this] { pickUpAndMoveOn(1, kPick, LV11item1); });
    t.push_back({26, "LV11fire1", "LV11fire1_fnc", [this] { lightTheTorch(); }});
    t.push_back({27, "LV11fire2", "LV11fire2_fnc", [this] { lightTheTorch(); }});
    add(28, "GOLV11fr28", [this] { pickUpAndMoveOn(2, 2, LV11item2); });

    // Back buttons: to the hub view by item 4 from the main room's close-ups, to the sub-hub from
    // the inner view, to the inner view from the box and the cabinet; the unlocked door opens.
    auto addBack = [&t](int scene, const char* path, std::function<void()> run) {
        t.push_back({scene, path, std::string(path).substr(2) + "_fnc" + std::to_string(scene), std::move(run)});
    };
    for (int scene = kTiles; scene <= 10; ++scene) addBack(scene, "GOLV11fr1", [this] { Level::back({hub()}); });
    for (int scene = 18; scene <= 29; ++scene) {
        if (scene == kUnlockedDoor)
            addBack(scene, "GOLV11fr1_3", [this] { go({Fx::uksAvaneb, Fx::walkBak}, {"LV11fr2"}); });
        else
            addBack(scene, "GOLV11fr1_3", [this] { Level::back({hub()}); });
    }
    for (int scene : {11, 12}) addBack(scene, "GOLV11fr1_2", [this] { Level::back({"LV11fr9"}); });
    addBack(13, "GOLV11fr10_2", [this] { Level::back({"LV11fr10"}); });
    addBack(14, "GOLV11fr10_2", [this] { Level::back({"LV11fr11"}); });
    for (int scene = kCabinet; scene <= 17; ++scene)
        addBack(scene, "GOLV11fr10_2", [this] { Level::back({{!LV11item8, "LV11fr10"}, {"LV11fr11"}}); });
    return t;
}

// Soaking: item 2 and item 4, whichever is tapped; every highlight goes out.
void Level11::soak() {
    inventory.setState(4, 4);
    inventory.setState(2, 3);
    inventory.sparkleAt(2);
    play(Fx::collectItem);
    inventory.putOutAll();
}

// The torch: soaked item 2 and item 3, whichever is tapped; the torch is in slot 3.
void Level11::makeTorch() {
    inventory.setState(2, 4);
    inventory.setState(3, kTorch);
    inventory.setLit(2, false);
    inventory.setLit(3, false);
    inventory.sparkleAt(3);
    play(Fx::collectItem);
}

std::vector<SlotRow> Level11::slot2Rows() {
    Inventory& bar = inventory;
    const auto lid = [](const SlotTap& t) { return t.inside(kLidLeft, kLidTop, kLidRight, kLidBottom); };
    return {
        {[](const SlotTap& t) { return t.state(3) == 2 && t.lit(3) && t.state() == 3; }, [this] { makeTorch(); }},
        {[](const SlotTap& t) { return (t.state() == 2 && !t.lit() && !t.lit(4)) || (t.state() == 3 && !t.lit()); },
         [&bar] { bar.select(2); }},
        {[](const SlotTap& t) { return t.state() >= kBox && t.state(5) == kBoxKey && t.lit(5); },
         [this, &bar] {
             bar.setState(5, kBoxKeyUsed);
             bar.setLit(5, false);
             bar.setLit(2, true);
             bar.setState(2, kLidShut);
             play(Fx::unlock);
         }},
        {[](const SlotTap& t) { return t.state(4) == 2 && t.lit(4) && t.state() == 2; }, [this] { soak(); }},
        {[](const SlotTap& t) { return t.state() == kBox && !t.lit(); },
         [&bar] {
             bar.setState(2, kBoxExamined);
             bar.select(2);
         }},
        {[](const SlotTap& t) { return t.state() == kBoxAway && !t.lit(); },
         [&bar] {
             bar.setState(2, kLidShut);
             bar.select(2);
         }},
        {[lid](const SlotTap& t) { return t.state() == kLidShut && t.lit() && lid(t); },
         [this, &bar] {
             bar.setState(2, kLidOpen);
             play(Fx::openChest);
         }},
        {[lid](const SlotTap& t) { return t.state() == kLidOpen && t.lit() && lid(t); },
         [this, &bar] {
             bar.setState(2, kLidShut);
             play(Fx::openChest);
         }},
        {[](const SlotTap& t) { return t.state() == kBoxExamined; },
         [&bar] {
             bar.setState(2, kBox);
             bar.deselect(2);
         }},
        {[](const SlotTap& t) { return t.stateIn({kLidShut, kLidOpen}); },
         [&bar] {
             bar.setState(2, kBoxAway);
             bar.deselect(2);
         }},
        {[](const SlotTap& t) { return t.stateIn({2, 3}) && t.lit(); }, [&bar] { bar.deselect(2); }},
    };
}

std::vector<SlotRow> Level11::slot5Rows() {
    Inventory& bar = inventory;
    return {
        // The box key selected beside the examined box: the box's highlight is left as it is.
        {[](const SlotTap& t) { return t.state(2) == kBoxExamined && t.state() == kBoxKey && !t.lit(); },
         [&bar] { bar.selectBeside(5, 2); }},
        {[](const SlotTap& t) { return t.state() == kJoinedPaper && t.state(2) != kBoxExamined; },
         [&bar] {
             bar.setState(5, kPaperExamined);
             bar.select(5);
         }},
        {[](const SlotTap& t) { return t.stateIn({2, 3, kBoxKey}) && !t.lit() && t.state(2) != kBoxExamined; },
         [&bar] { bar.select(5); }},
        {[](const SlotTap& t) { return t.stateIn({2, 3, kBoxKey}) && t.lit(); }, [&bar] { bar.deselect(5); }},
        {[](const SlotTap& t) { return t.state() == kPaperExamined; },
         [&bar] {
             bar.setState(5, kJoinedPaper);
             bar.deselect(5);
         }},
    };
}

// Item 3: the teardown (which marks the narrow painting as moved aside), then the painting back
// home for the view that follows.
void Level11::LV11fr5_fnc() {
    inventory.pickUp(3, 2, LV11item3);
    teardown();
    LV11asukas = false;
    move(Target::next());
}

// A paper half: alone in slot 5 it is that half; with the other half there they join.
void Level11::takePaperHalf(const char* clip, int otherHalf, int alone, bool& itemFlag) {
    const int held = inventory.state(5);
    if (held != otherHalf && held != 1) return;
    part(clip).visible = false;
    inventory.setState(5, held == otherHalf ? kJoinedPaper : alone);
    inventory.sparkleAt(5);
    itemFlag = true;
    play(Fx::collectItem);
}

// The door key: the box is spent, whatever view of it was open.
void Level11::LV11fr16_fnc() {
    inventory.setState(2, kBoxSpent);
    inventory.setLit(2, false);
    inventory.pickUp(1, kDoorKey, LV11item9);
    leave(Target::next());
}

void Level11::LV11fr7_fnc() {
    if (!inventory.selected(1, kPick)) {
        play(Fx::locked);
        return;
    }
    inventory.use(1, kPickUsed);
    play(Fx::kirkaga);
    leave(Target::next());
}

void Level11::LV11fr9_fnc() {
    if (!inventory.selected(3, kTorchLit)) return;
    LV11valgus = true;
    play(Fx::torch);
    inventory.use(3, kTorchUsed);
    leave(Target::next());
}

void Level11::LV11fr21_fnc() {
    if (!inventory.selected(1, kDoorKey)) return;
    inventory.use(1, kDoorKeyUsed);
    play(Fx::keyPut);
    leave(Target::next());
}

void Level11::lightTheTorch() {
    if (!inventory.selected(3, kTorch)) return;
    play(Fx::torch);
    inventory.setLit(3, false);
    inventory.setState(3, kTorchLit);
    inventory.sparkleAt(3);
}

void Level11::placeNarrowPainting(const char* clip) {
    part(clip).x = LV11asukas ? kPaintingAside : kPaintingHome;
}

void Level11::kitseMaal_fnc(const char* clip) {
    auto& painting = part(clip);
    if (painting.x == kPaintingHome)
        painting.x = kPaintingAside;
    else if (painting.x == kPaintingAside)
        painting.x = kPaintingHome;
    else
        return;
    play(Fx::liiguta_midagi);
}

std::vector<rt::DisplayObject*> Level11::parts(const std::string& name, int count) {
    std::vector<rt::DisplayObject*> p;
    for (int i = 1; i <= count; ++i) p.push_back(&part(name + std::to_string(i)));
    return p;
}

std::vector<mechanisms::DialLock::Dial> Level11::dials(const std::string& name, int count) {
    std::vector<mechanisms::DialLock::Dial> d;
    for (int i = 1; i <= count; ++i) d.push_back({&clip(name + std::to_string(i))});
    return d;
}

void Level11::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(1), "LV11mbig1");
    uses.require(frameOfScene(2), "LV11mbig2");
    for (int i = 1; i <= 20; ++i) uses.require(frameOfScene(kTiles), "LV11pz" + std::to_string(i));
    uses.require(frameOfScene(kNarrow), "kitseMaal");
    uses.require(frameOfScene(kNarrowTaken), "kitseMaal2");
    for (int i = 1; i <= 4; ++i) {
        uses.require(frameOfScene(kCabinet), "LV11nu" + std::to_string(i));
        uses.require(frameOfScene(kCompartment), "pdr" + std::to_string(i));
    }
    uses.require(frameOfScene(kCabinet), "LV11putNumber");
    uses.require(frameOfScene(kCabinet), "LV11kastike");
}

void Level11::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV11item1);
    GAME_MEMBER(r, LV11item2);
    GAME_MEMBER(r, LV11item3);
    GAME_MEMBER(r, LV11item4);
    GAME_MEMBER(r, LV11item5);
    GAME_MEMBER(r, LV11item5_2);
    GAME_MEMBER(r, LV11item6);
    GAME_MEMBER(r, LV11item8);
    GAME_MEMBER(r, LV11item9);
    GAME_MEMBER(r, LV11maal);
    GAME_MEMBER(r, LV11asukas);
    GAME_MEMBER(r, LV11valgus);
    GAME_MEMBER(r, LV11head);
}

}  // namespace game

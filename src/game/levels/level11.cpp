#include "game/levels/level11.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kTiles = 4, kNarrow = 5, kNarrowTaken = 6, kCabinet = 15, kPlace3 = 20, kUnlockedDoor = 22,
              kCompartment = 23;
constexpr double kPaintingHome = 527, kPaintingAside = 326;

// The slots, each holding its items one after the other.
constexpr int kPickSlot = 1;   // the pick, then the door key
constexpr int kClothSlot = 2;  // item 2, soaked, then the box
constexpr int kTorchSlot = 3;  // item 3, then the torch
constexpr int kSoakSlot = 4;   // item 4
constexpr int kPaperSlot = 5;  // a paper half, the joined paper, then the box key
// Slot 1: the pick (2), used (3), the door key (4), used (5). Slot 2: item 2 (2), soaked (3),
// used up (4), the box (5), examined (6), unlocked with the lid shut (7) or open (8), put away
// (9), spent (10). Slot 3: item 3 (2), the torch (3), lit (4), used (5). Slot 4: item 4 (2),
// used (4). Slot 5: paper half 1 (2) or 2 (3), the joined paper (4), examined (5), the box key
// (7), used (8).
constexpr int kEmpty = 1;
constexpr int kPick = 2, kPickUsed = 3, kDoorKey = 4, kDoorKeyUsed = 5;
constexpr int kCloth = 2, kSoaked = 3, kClothUsed = 4, kBox = 5, kBoxExamined = 6, kLidShut = 7, kLidOpen = 8,
              kBoxAway = 9, kBoxSpent = 10;
constexpr int kItem3 = 2, kTorch = 3, kTorchLit = 4, kTorchUsed = 5;
constexpr int kItem4 = 2, kItem4Used = 4;
constexpr int kPaperHalf1 = 2, kPaperHalf2 = 3, kJoinedPaper = 4, kPaperExamined = 5, kBoxKey = 7, kBoxKeyUsed = 8;

// The tile picture, the code cabinet's dials and the four-position dials.
constexpr mechanisms::TilePicture::Placement kTilePicture{.stem = "LV11pz", .count = 20};
constexpr mechanisms::DialLock::Placement kCabinetDials{.stem = "LV11nu", .count = 4};
constexpr mechanisms::DialLock::Placement kCompartmentDials{.stem = "pdr", .count = 4};

// The main room's tile painting: 1 unsolved, 2 solved. The four-position dials once solved.
constexpr int kPaintingSolved = 2;
constexpr int kDialsSolved = 5;

}  // namespace

Level11::Level11(GameTimeline& game)
    : Level(game, 11),
      tiles_(tilePicture(), sceneListeners()),
      cabinetPanel_(cabinetPanel(), sceneListeners()),
      cabinet_(cabinetLock(), sceneListeners()),
      compartment_(compartmentLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    inventory.setRule(kPickSlot, {.selectable = Selectable::states({kPick, kDoorKey})});
    inventory.setRule(kClothSlot, {.rows = slot2Rows()});
    // Slots 3 and 4 try their combination first; the rest of their taps follow their rules.
    inventory.setRule(kTorchSlot, {.selectable = Selectable::states({kItem3, kTorch, kTorchLit}),
                                   .own = [this](rt::Event&) {
                                       if (!torchReady(kTorchSlot)) return false;
                                       makeTorch();
                                       return true;
                                   }});
    inventory.setRule(kSoakSlot, {.selectable = Selectable::ruleB(),
                                  .selectGate = [this] { return inventory.state(kPaperSlot) != kPaperHalf2; },
                                  .own = [this](rt::Event&) {
                                      if (!soakReady(kSoakSlot)) return false;
                                      soak();
                                      return true;
                                  }});
    inventory.setRule(kPaperSlot, {.rows = slot5Rows()});
}

Target Level11::hub() const {
    // Scene 1 still shows item 4 and scene 2 is the room without it, so the flag decides which one
    // a back button returns to.
    return LV11item4 ? Target("LV11fr1") : Target("lefkalv11");
}

std::vector<Level11::Hotspot> Level11::hotspotTable() {
    return {
        // The main room's two hub views; item 4 is taken in the first.
        {1, "kankuLV11", "kankuLV11_fnc", take(kSoakSlot, kItem4, LV11item4)},
        {"GOLV11fr3", {{1, "LV11fr3_fnc"}, {2, "LV11fr3_fnc"}},
         [this] { go(Fx::walkPast, {{!LV11maal, "LV11fr3"}, {!LV11item3, "LV11fr4"}, {"LV11fr5"}}); }},
        {"GOLV11fr6", {{1, "LV11fr6_fnc"}, {2, "LV11fr6_fnc"}},
         [this] { go(Fx::walkPast, {{inventory.state(kPickSlot) <= kPick, "LV11fr6"}, {"LV11fr7"}}); }},
        {"GOLV11fr17", {{1, "LV11fr17_fnc"}, {2, "LV11fr17_fnc"}}, walk(Fx::walkPast, "LV11fr17")},
        {"GOLV11fr20", {{1, "LV11fr20_fnc"}, {2, "LV11fr20_fnc"}}, walk(Fx::walkPast, "LV11fr20")},
        {"GOLV11fr22", {{1, "LV11fr22_fnc"}, {2, "LV11fr22_fnc"}}, walk(Fx::walkPast, "LV11fr22")},
        {"GOLV11fr25", {{1, "LV11fr25_fnc"}, {2, "LV11fr25_fnc"}},
         [this] { go(Fx::walkPast, {{!LV11item1, "LV11fr25"}, {"LV11fr26"}}); }},
        {"GOLV11fr27", {{1, "LV11fr27_fnc"}, {2, "LV11fr27_fnc"}},
         [this] { go(Fx::walkPast, {{!LV11item2, "LV11fr27"}, {"LV11fr28"}}); }},
        // The door-open view.
        {3, "GOLV11fr20", "LV11fr20_end", [this] { levelExit(); }},
        // The tile painting's place: the narrow painting and item 3.
        {kNarrow, "GOLV11fr5", "LV11fr5_fnc", [this] { LV11fr5_fnc(); }},
        {kNarrow, "kitseMaal", "kitseMaal_fnc", [this] { slideNarrowPainting("kitseMaal"); }},
        {kNarrowTaken, "kitseMaal2", "kitseMaal_fnc2", [this] { slideNarrowPainting("kitseMaal2"); }},
        // The passage and the back room; its forward moves sound like steps back.
        {7, "GOLV11fr7", "LV11fr7_fnc", [this] { LV11fr7_fnc(); }},
        {8, "GOLV11fr8", "LV11fr8_fnc", [this] { go(Fx::openChest, {{!LV11valgus, Target::next()}, {"LV11fr9"}}); }},
        {9, "GOLV11fr7_2", "LV11fr7_2_fnc", walk(Fx::openChest, "LV11fr7")},
        {9, "GOLV11fr9", "LV11fr9_fnc", [this] { LV11fr9_fnc(); }},
        {10, "GOLV11fr7_3", "LV11fr7_3_fnc", walk(Fx::openChest, "LV11fr7")},
        {10, "GOLV11fr10", "LV11fr10_fnc", [this] { go(Fx::walkBak, {{!LV11item8, "LV11fr10"}, {"LV11fr11"}}); }},
        {11, "GOLV11fr12", "LV11fr12_fnc", walk(Fx::walkBak, "LV11fr12")},
        {11, "GOLV11fr14", "LV11fr14_fnc", walk(Fx::walkBak, "LV11fr14")},
        {12, "GOLV11fr13", "LV11fr13_fnc", walk(Fx::walkBak, "LV11fr13")},
        {12, "GOLV11fr14_2", "LV11fr14_2_fnc", walk(Fx::walkBak, "LV11fr14")},
        {13, "GOLV11fr13_2", "LV11fr13_2_fnc", take(kClothSlot, kBox, LV11item8)},
        // The code cabinet.
        {kCabinet, "LV11paber2", "LV11paber2_fnc",
         [this] { takePaperHalf("LV11paber2", kPaperHalf1, kPaperHalf2, LV11item5_2); }},
        {16, "GOLV11fr16", "LV11fr16_fnc", [this] { LV11fr16_fnc(); }},
        {16, "GOLV11fr14_4", "LV11fr14_4_fnc", walk(Fx::openChest, "LV11fr14")},
        {17, "GOLV11fr14_3", "LV11fr14_3_fnc", walk(Fx::openChest, "LV11fr14")},
        // The three-position place.
        {18, "GOLV11fr18", "LV11fr18_fnc", walk(Fx::liiguta_midagi, Target::next())},
        {18, "GOLV11fr19", "LV11fr19_fnc", walk(Fx::liiguta_midagi, "LV11fr19")},
        {19, "GOLV11fr17_2", "LV11fr17_2_fnc", walk(Fx::liiguta_midagi, Target::previous())},
        {19, "GOLV11fr19_2", "LV11fr19_2_fnc", walk(Fx::liiguta_midagi, "LV11fr19")},
        {kPlace3, "GOLV11fr17_3", "LV11fr17_3_fnc", walk(Fx::liiguta_midagi, "LV11fr17")},
        {kPlace3, "GOLV11fr18_2", "LV11fr18_2_fnc", walk(Fx::liiguta_midagi, "LV11fr18")},
        {kPlace3, "LV11paber1", "LV11paber1_fnc",
         [this] { takePaperHalf("LV11paber1", kPaperHalf2, kPaperHalf1, LV11item5); }},
        // The exit door, the dial compartment, the fire and item 2.
        {21, "GOLV11fr21", "LV11fr21_fnc", [this] { LV11fr21_fnc(); }},
        {kCompartment, "GOLV11fr23", "LV11fr23_fnc",
         [this] { go(Fx::openChest, {{!LV11item6, Target::next()}, {"LV11fr24"}}); }},
        {24, "GOLV11fr22_2", "LV11fr22_2_fnc", walk(Fx::openChest, Target::previous())},
        {24, "GOLV11fr24", "LV11fr24_fnc", take(kPaperSlot, kBoxKey, LV11item6)},
        {25, "GOLV11fr22_3", "LV11fr22_3_fnc", walk(Fx::openChest, "LV11fr22")},
        {26, "GOLV11fr26", "LV11fr26_fnc", take(kPickSlot, kPick, LV11item1)},
        {26, "LV11fire1", "LV11fire1_fnc", [this] { lightTheTorch(); }},
        {27, "LV11fire2", "LV11fire2_fnc", [this] { lightTheTorch(); }},
        {28, "GOLV11fr28", "LV11fr28_fnc", take(kClothSlot, kCloth, LV11item2)},
        // Back buttons: to the hub view by item 4 from the main room's close-ups, to the sub-hub
        // from the inner view, to the inner view from the box and the cabinet; the unlocked door
        // opens onto the door-open view.
        {"GOLV11fr1",
         {{kTiles, "LV11fr1_fnc4"}, {kNarrow, "LV11fr1_fnc5"}, {kNarrowTaken, "LV11fr1_fnc6"}, {7, "LV11fr1_fnc7"},
          {8, "LV11fr1_fnc8"}, {9, "LV11fr1_fnc9"}, {10, "LV11fr1_fnc10"}},
         [this] { back({hub()}); }},
        {"GOLV11fr1_3",
         {{18, "LV11fr1_3_fnc18"}, {19, "LV11fr1_3_fnc19"}, {kPlace3, "LV11fr1_3_fnc20"}, {21, "LV11fr1_3_fnc21"},
          {kCompartment, "LV11fr1_3_fnc23"}, {24, "LV11fr1_3_fnc24"}, {25, "LV11fr1_3_fnc25"},
          {26, "LV11fr1_3_fnc26"}, {27, "LV11fr1_3_fnc27"}, {28, "LV11fr1_3_fnc28"}, {29, "LV11fr1_3_fnc29"}},
         [this] { back({hub()}); }},
        {kUnlockedDoor, "GOLV11fr1_3", "LV11fr1_3_fnc22", walk({Fx::uksAvaneb, Fx::walkBak}, "LV11fr2")},
        {"GOLV11fr1_2", {{11, "LV11fr1_2_fnc11"}, {12, "LV11fr1_2_fnc12"}}, [this] { back({"LV11fr9"}); }},
        {13, "GOLV11fr10_2", "LV11fr10_2_fnc13", [this] { back({"LV11fr10"}); }},
        {14, "GOLV11fr10_2", "LV11fr10_2_fnc14", [this] { back({"LV11fr11"}); }},
        {"GOLV11fr10_2", {{kCabinet, "LV11fr10_2_fnc15"}, {16, "LV11fr10_2_fnc16"}, {17, "LV11fr10_2_fnc17"}},
         [this] { back({{!LV11item8, "LV11fr10"}, {"LV11fr11"}}); }},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level11::Scene> Level11::sceneTable() {
    return {
        {1,
         [this] {
             setUpHotspots(1);
             LV11checkCH1();
         }},
        {2,
         [this] {
             LV11checkCH2();
             setUpHotspots(2);
         }},
        {kTiles,
         [this] {
             setUpHotspots(kTiles);
             tiles_.install(kTilePicture.lookUp(game_));
         },
         [this] { tiles_.teardown(); }},
        // Either painting scene, left, leaves the narrow painting moved aside.
        {kNarrow,
         [this] {
             LV11checkCH5();
             setUpHotspots(kNarrow);
         },
         [this] { LV11asukas = true; }},
        {kNarrowTaken,
         [this] {
             LV11checkCH6();
             setUpHotspots(kNarrowTaken);
         },
         [this] { LV11asukas = true; }},
        {kCabinet,
         [this] {
             cabinetPanel_.install(kCabinetDials.parts(game_), part("LV11putNumber"), &part("LV11kastike"));
             LV11checkCH15();
             setUpHotspots(kCabinet);
             cabinet_.install(kCabinetDials.lookUp(game_));
         },
         [this] {
             cabinet_.teardown();
             cabinetPanel_.teardown();
         }},
        {kPlace3,
         [this] {
             LV11checkCH20();
             setUpHotspots(kPlace3);
         }},
        {kCompartment,
         [this] {
             part("GOLV11fr23").visible = false;
             LV11checkCH23();
             setUpHotspots(kCompartment);
             compartment_.install(kCompartmentDials.lookUp(game_));
         },
         [this] { compartment_.teardown(); }},
    };
}

void Level11::LV11checkCH1() {
    if (LV11maal) clip("LV11mbig1").gotoAndStop(kPaintingSolved);
}

void Level11::LV11checkCH2() {
    if (LV11maal) clip("LV11mbig2").gotoAndStop(kPaintingSolved);
}

void Level11::LV11checkCH5() {
    placeNarrowPainting("kitseMaal");
}

void Level11::LV11checkCH6() {
    placeNarrowPainting("kitseMaal2");
}

void Level11::LV11checkCH15() {
    if (LV11item5_2) part("LV11paber2").visible = false;
}

void Level11::LV11checkCH20() {
    if (LV11item5) part("LV11paber1").visible = false;
}

// The compartment's own door once the dials are solved.
void Level11::LV11checkCH23() {
    if (LV11head) part("GOLV11fr23").visible = true;
}

// The two item combinations, each made from either of its slots while the other is selected and
// both hold what they join. Soaking: item 2 with item 4; the torch: soaked item 2 with item 3.
bool Level11::soakReady(int tapped) const {
    const int other = tapped == kClothSlot ? kSoakSlot : kClothSlot;
    return inventory.state(kClothSlot) == kCloth && inventory.state(kSoakSlot) == kItem4 && inventory.lit(other);
}

bool Level11::torchReady(int tapped) const {
    const int other = tapped == kClothSlot ? kTorchSlot : kClothSlot;
    return inventory.state(kClothSlot) == kSoaked && inventory.state(kTorchSlot) == kItem3 && inventory.lit(other);
}

// Soaking: every highlight goes out.
void Level11::soak() {
    inventory.setState(kSoakSlot, kItem4Used);
    inventory.setState(kClothSlot, kSoaked);
    inventory.sparkleAt(kClothSlot);
    play(Fx::collectItem);
    inventory.putOutAll();
}

// The torch is in slot 3, whichever slot was tapped.
void Level11::makeTorch() {
    inventory.setState(kClothSlot, kClothUsed);
    inventory.setState(kTorchSlot, kTorch);
    inventory.setLit(kClothSlot, false);
    inventory.setLit(kTorchSlot, false);
    inventory.sparkleAt(kTorchSlot);
    play(Fx::collectItem);
}

std::vector<SlotRow> Level11::slot2Rows() {
    Inventory& bar = inventory;
    const auto lid = [](const SlotTap& t) { return t.inside(kLidLeft, kLidTop, kLidRight, kLidBottom); };
    return {
        {[this](const SlotTap&) { return torchReady(kClothSlot); }, [this] { makeTorch(); }},
        {[](const SlotTap& t) {
             return (t.state() == kCloth && !t.lit() && !t.lit(kSoakSlot)) || (t.state() == kSoaked && !t.lit());
         },
         [&bar] { bar.select(kClothSlot); }},
        {[](const SlotTap& t) { return t.state() >= kBox && t.state(kPaperSlot) == kBoxKey && t.lit(kPaperSlot); },
         [this, &bar] {
             bar.setState(kPaperSlot, kBoxKeyUsed);
             bar.setLit(kPaperSlot, false);
             bar.setLit(kClothSlot, true);
             bar.setState(kClothSlot, kLidShut);
             play(Fx::unlock);
         }},
        {[this](const SlotTap&) { return soakReady(kClothSlot); }, [this] { soak(); }},
        {[](const SlotTap& t) { return t.state() == kBox && !t.lit(); },
         [&bar] {
             bar.setState(kClothSlot, kBoxExamined);
             bar.select(kClothSlot);
         }},
        {[](const SlotTap& t) { return t.state() == kBoxAway && !t.lit(); },
         [&bar] {
             bar.setState(kClothSlot, kLidShut);
             bar.select(kClothSlot);
         }},
        {[lid](const SlotTap& t) { return t.state() == kLidShut && t.lit() && lid(t); },
         [this, &bar] {
             bar.setState(kClothSlot, kLidOpen);
             play(Fx::openChest);
         }},
        {[lid](const SlotTap& t) { return t.state() == kLidOpen && t.lit() && lid(t); },
         [this, &bar] {
             bar.setState(kClothSlot, kLidShut);
             play(Fx::openChest);
         }},
        {[](const SlotTap& t) { return t.state() == kBoxExamined; },
         [&bar] {
             bar.setState(kClothSlot, kBox);
             bar.deselect(kClothSlot);
         }},
        {[](const SlotTap& t) { return t.stateIn({kLidShut, kLidOpen}); },
         [&bar] {
             bar.setState(kClothSlot, kBoxAway);
             bar.deselect(kClothSlot);
         }},
        {[](const SlotTap& t) { return t.stateIn({kCloth, kSoaked}) && t.lit(); },
         [&bar] { bar.deselect(kClothSlot); }},
    };
}

std::vector<SlotRow> Level11::slot5Rows() {
    Inventory& bar = inventory;
    return {
        // The box key selected beside the examined box: the box's highlight is left as it is.
        {[](const SlotTap& t) { return t.state(kClothSlot) == kBoxExamined && t.state() == kBoxKey && !t.lit(); },
         [&bar] { bar.selectBeside(kPaperSlot, kClothSlot); }},
        {[](const SlotTap& t) { return t.state() == kJoinedPaper && t.state(kClothSlot) != kBoxExamined; },
         [&bar] {
             bar.setState(kPaperSlot, kPaperExamined);
             bar.select(kPaperSlot);
         }},
        {[](const SlotTap& t) {
             return t.stateIn({kPaperHalf1, kPaperHalf2, kBoxKey}) && !t.lit() && t.state(kClothSlot) != kBoxExamined;
         },
         [&bar] { bar.select(kPaperSlot); }},
        {[](const SlotTap& t) { return t.stateIn({kPaperHalf1, kPaperHalf2, kBoxKey}) && t.lit(); },
         [&bar] { bar.deselect(kPaperSlot); }},
        {[](const SlotTap& t) { return t.state() == kPaperExamined; },
         [&bar] {
             bar.setState(kPaperSlot, kJoinedPaper);
             bar.deselect(kPaperSlot);
         }},
    };
}

// Item 3: the teardown (which marks the narrow painting as moved aside), then the painting back
// home for the view that follows.
void Level11::LV11fr5_fnc() {
    inventory.pickUp(kTorchSlot, kItem3, LV11item3);
    teardown();
    LV11asukas = false;
    move(Target::next());
}

// A paper half: alone in slot 5 it is that half; with the other half there they join.
void Level11::takePaperHalf(const char* clip, int otherHalf, int alone, bool& itemFlag) {
    const int held = inventory.state(kPaperSlot);
    if (held != otherHalf && held != kEmpty) return;
    part(clip).visible = false;
    inventory.setState(kPaperSlot, held == otherHalf ? kJoinedPaper : alone);
    inventory.sparkleAt(kPaperSlot);
    itemFlag = true;
    play(Fx::collectItem);
}

// The door key: the box is spent, whatever view of it was open.
void Level11::LV11fr16_fnc() {
    inventory.setState(kClothSlot, kBoxSpent);
    inventory.setLit(kClothSlot, false);
    inventory.pickUp(kPickSlot, kDoorKey, LV11item9);
    leave(Target::next());
}

void Level11::LV11fr7_fnc() {
    if (!inventory.selected(kPickSlot, kPick)) {
        play(Fx::locked);
        return;
    }
    inventory.use(kPickSlot, kPickUsed);
    play(Fx::kirkaga);
    leave(Target::next());
}

void Level11::LV11fr9_fnc() {
    if (!inventory.selected(kTorchSlot, kTorchLit)) return;
    LV11valgus = true;
    play(Fx::torch);
    inventory.use(kTorchSlot, kTorchUsed);
    leave(Target::next());
}

void Level11::LV11fr21_fnc() {
    if (!inventory.selected(kPickSlot, kDoorKey)) return;
    inventory.use(kPickSlot, kDoorKeyUsed);
    play(Fx::keyPut);
    leave(Target::next());
}

void Level11::lightTheTorch() {
    if (!inventory.selected(kTorchSlot, kTorch)) return;
    play(Fx::torch);
    inventory.setLit(kTorchSlot, false);
    inventory.setState(kTorchSlot, kTorchLit);
    inventory.sparkleAt(kTorchSlot);
}

void Level11::placeNarrowPainting(const char* clip) {
    // The flag is set on leaving scene 5 or 6, wherever the painting stood, so a return visit
    // starts with it aside at 326. The first visit, and the view right after item 3 is taken,
    // start at 527.
    part(clip).x = LV11asukas ? kPaintingAside : kPaintingHome;
}

void Level11::slideNarrowPainting(const char* clip) {
    auto& painting = part(clip);
    if (painting.x == kPaintingHome)
        painting.x = kPaintingAside;
    else if (painting.x == kPaintingAside)
        painting.x = kPaintingHome;
    else
        return;
    play(Fx::liiguta_midagi);
}

// The tiles solve the painting whenever all twenty stand upright.
mechanisms::TilePicture::Config Level11::tilePicture() {
    return {.startAngles = {180, -90, -90, 90, 180, 180, 90, -90, 90, 90, 180, -90, 90, 180, -90, -90, 90, -90, 180,
                            -90},
            .tapSound = Fx::puzzleVahetus,
            .gate = {},
            .onSolved =
                [this] {
                    LV11maal = true;
                    play(Fx::liiguta_midagi);
                    leave(Target::next());
                },
            .play = effects(),
            .tileHandler = "LV11keera",
            .checker = "LV11hopp"};
}

mechanisms::CodePanel::Config Level11::cabinetPanel() {
    return {.openerAllowed = {}, .play = effects(), .openerHandler = "LV11yos", .closeHandler = "LV11tos"};
}

// The cabinet opens on its code once the box is unlocked, onto the door key until it is taken.
mechanisms::DialLock::Config Level11::cabinetLock() {
    return {.frames = 10,
            .answer = {4, 7, 7, 4},
            .gate = [this] { return inventory.state(kClothSlot) >= kLidShut; },
            .solved = {},
            .onOpen =
                [this] {
                    cabinetPanel_.hide();
                    teardown();
                    play(Fx::openChest);
                    move(LV11item9 ? Target("LV11fr16") : Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV11ko"},
            .checker = "LV11pok"};
}

// The four-position dials open once the paper is joined (and after it is examined or used up),
// onto the box key until it is taken.
mechanisms::DialLock::Config Level11::compartmentLock() {
    return {.frames = 4,
            .answer = {2, 3, 1, 4},
            .gate = [this] { return inventory.state(kPaperSlot) > kPaperHalf2; },
            .solved = {},
            .onOpen =
                [this] {
                    LV11head = true;
                    compartment_.setDialsTo(kDialsSolved);
                    play(Fx::openChest);
                    teardown();
                    move(LV11item6 ? Target("LV11fr24") : Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV11pod"},
            .checker = "LV11jops"};
}

void Level11::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(1), "LV11mbig1");
    uses.require(frameOfScene(2), "LV11mbig2");
    kTilePicture.declareUses(uses, frameOfScene(kTiles));
    kCabinetDials.declareUses(uses, frameOfScene(kCabinet));
    kCompartmentDials.declareUses(uses, frameOfScene(kCompartment));
    uses.require(frameOfScene(kCabinet), "LV11putNumber");
    uses.require(frameOfScene(kCabinet), "LV11kastike");
}

void Level11::registerFlags(MemberRegistry& r) {
    // Progress kept as slot states, such as the joined paper or the unlocked box, is held by the
    // inventory and is not among these flags.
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

#include "game/levels/level12.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kScenes = 23;
constexpr int kHeld = 2;
constexpr const char* kHub1 = "lefkalv12";
constexpr const char* kHub2 = "LV12fr1";

// Slots: 1 the rag, the red piece, the key; 2 the crown; 3 slot 3's item, the green piece; 4 the
// box key, the blue piece; 5 the yellow piece.
constexpr int kSlot1 = 1;
constexpr int kCrownSlot = 2;
constexpr int kSlot3 = 3;
constexpr int kSlot4 = 4;
constexpr int kYellowSlot = 5;
constexpr int kRag = 2, kRagUsed = 3, kRedPiece = 4, kKey = 6, kKeyUsed = 7;
constexpr int kGreenPiece = 4;
constexpr int kBoxKey = 2, kBoxKeyUsed = 3, kBluePiece = 4;

constexpr int kErasers = 6, kBoxShut = 7, kBoxOpen = 8, kBoxEmpty = 9, kRagScene = 10, kDials = 12,
              kUnlockedDoor = 15, kLights = 16, kCrown = 18, kMarks = 19, kMarksSolved = 20, kMarksTaken = 21;

}  // namespace

Level12::Level12(GameTimeline& game)
    : Level(game, 12),
      eraser_({.offset = {234, 114},
               .erased = LV12erased,
               .pressAllowed = [this] { return inventory.selected(kSlot1, kRag); },
               .onPress = [this] { LV12puhastatud = true; },
               .onDone =
                   [this] {
                       LV12puhastatud = true;
                       inventory.setLit(kSlot1, false);
                       inventory.setState(kSlot1, kRagUsed);
                   },
               .play = effects()},
               sceneListeners()),
      dialLock_({.frames = 4,
                 .answer = {4, 3, 4, 2},
                 .gate = [this] { return LV12puhastatud; },
                 .solved = [this] { return LV12koos; },
                 .onOpen =
                     [this] {
                         clip("LV12please").gotoAndStop(2);
                         LV12koos = true;
                         play(Fx::ava_kapp);
                         dialLock_.setDialsTouchable(false);
                     },
                 .onTurn = {},
                 .play = effects()},
                sceneListeners()),
      lights_({.frames = 3,
               .answer = {1, 2, 1, 2},
               .gate = {},
               .solved = [this] { return LV12lights; },
               .onOpen =
                   [this] {
                       clip("LV12hall").gotoAndStop(2);
                       play(Fx::ava_kapp);
                       lights_.setDialsTouchable(false);
                       LV12lights = true;
                   },
               .onTurn = {},
               .play = effects()},
              sceneListeners()),
      marks_({.frames = 4,
              .answer = {4, 2, 3},
              .gate = {},
              .solved = [this] { return LV12pann; },
              .onOpen =
                  [this] {
                      LV12pann = true;
                      play(Fx::ava_kapp);
                      marks_.setDialsTouchable(false);
                      leave(Target::next());
                  },
              .onTurn = {},
              .play = effects()},
             sceneListeners()) {
    defineHotspots(hotspotTable());
    inventory.setRule(kSlot1, {.selectable = Selectable::states({kRag, kRedPiece, kKey})});
    inventory.setRule(kCrownSlot, {.selectable = Selectable::ruleB()});
    inventory.setRule(kSlot3, {.selectable = Selectable::states({kHeld, kGreenPiece})});
    inventory.setRule(kSlot4, {.selectable = Selectable::states({kBoxKey, kBluePiece})});
    inventory.setRule(kYellowSlot, {.selectable = Selectable::ruleB()});

    std::vector<Scene> scenes;
    for (int k = 1; k <= kScenes; ++k) scenes.push_back({k, [this, k] { setUpHotspots(k); }});
    auto scene = [&scenes](int k) -> Scene& { return scenes[static_cast<size_t>(k - 1)]; };
    scene(kErasers) = {kErasers, [this] {
                           setUpHotspots(kErasers);
                           eraser_.restore(part("LV12maskee"));
                           eraser_.install(part("LV12maskee"), game_);
                       },
                       [this] { eraser_.teardown(); }};
    scene(kRagScene) = {kRagScene, [this] {
        if (LV12item8) part("LV12lapp").visible = false;
        setUpHotspots(kRagScene);
    }};
    scene(kDials) = {kDials, [this] {
                         LV12checkCH12();
                         setUpHotspots(kDials);
                         dialLock_.install(dials("LV12uhu", 4));
                         tap("LV12please", "LV12pls", [this] { LV12pls(); });
                     },
                     [this] { dialLock_.teardown(); }};
    scene(kLights) = {kLights, [this] {
                          LV12checkCH16();
                          setUpHotspots(kLights);
                          lights_.install(dials("LV12tuli", 4));
                          tap("LV12hall", "LV12hall_fnc", [this] { LV12hall_fnc(); });
                      },
                      [this] { lights_.teardown(); }};
    scene(kCrown) = {kCrown, [this] {
        part("LV12kera").visible = false;
        part("LV12voti").visible = false;
        LV12checkCH18();
        setUpHotspots(kCrown);
        tap("LV12crown", "LV12cro_fnc", [this] { LV12cro_fnc(); });
        tap("LV12voti", "LV12voti_fnc", [this] { LV12voti_fnc(); });
        frameChecker({"sfasfc", [this] { return LV12rohOK && LV12sinOK && LV12kolOK && LV12punOK; },
                      [this] {
                          play(Fx::lazer);
                          part("LV12kera").visible = true;
                          part("LV12voti").visible = true;
                      },
                      Solved::StaysDone, &LV12allOK});
    }};
    scene(kMarks) = {kMarks, [this] {
                         setUpHotspots(kMarks);
                         marks_.install(dials("LV12mark", 3));
                     },
                     [this] { marks_.teardown(); }};
    scene(kMarksSolved) = {kMarksSolved, [this] {
        showSolvedMarks("_2");
        setUpHotspots(kMarksSolved);
    }};
    scene(kMarksTaken) = {kMarksTaken, [this] {
        showSolvedMarks("_3");
        setUpHotspots(kMarksTaken);
    }};
    defineScenes(std::move(scenes));
}

std::vector<Level12::Hotspot> Level12::hotspotTable() {
    std::vector<Hotspot> t;
    // The two hub views: the same eleven hotspots, named _fnc on the first and _fnc2 on the second.
    for (int hub = 1; hub <= 2; ++hub) {
        const std::string suffix = hub == 1 ? "_fnc" : "_fnc2";
        auto add = [&](const char* number, std::function<void()> run) {
            t.push_back({hub, std::string("GOLV12fr") + number, std::string("LV12fr") + number + suffix, std::move(run)});
        };
        add("3", [this] { go(Fx::walkPast, {{!LV12item2, "LV12fr3"}, {"LV12fr4"}}); });
        add("5", walk("LV12fr5"));
        add("6", walk("LV12fr6"));
        add("9", walk("LV12fr9"));
        add("10", walk("LV12fr10"));
        add("11", walk("LV12fr11"));
        add("12", [this] { go(Fx::walkPast, {{!LV12item4, "LV12fr12"}, {"LV12fr13"}}); });
        add("15", walk("LV12fr15"));
        add("16", [this] { go(Fx::walkPast, {{!LV12kroon, "LV12fr16"}, {"LV12fr17"}}); });
        add("19", [this] {
            go(Fx::walkPast, {{!LV12pann && !LV12item7, "LV12fr19"},
                              {LV12pann && !LV12item7, "LV12fr20"},
                              {LV12pann && LV12item7, "LV12fr21"}});
        });
        add("22", [this] { go(Fx::walkPast, {{!LV12item3, "LV12fr22"}, {"LV12fr23"}}); });
    }
    t.push_back({3, "GOLV12fr12", "LV12fr12_end", [this] { levelExit(); }});
    t.push_back({4, "GOLV12fr4", "LV12fr4_fnc", [this] { pickUpAndMoveOn(kCrownSlot, kHeld, LV12item2); }});
    t.push_back({kBoxShut, "GOLV12fr7", "LV12fr7_fnc", [this] { LV12fr7_fnc(); }});
    t.push_back({kBoxOpen, "GOLV12fr8", "LV12fr8_fnc", [this] { pickUpAndMoveOn(kSlot4, kBluePiece, LV12item6); }});
    t.push_back({kBoxOpen, "GOLV12fr6_2", "LV12fr6_2_fnc", [this] { shutTheBox(); }});
    t.push_back({kBoxEmpty, "GOLV12fr6_3", "LV12fr6_3_fnc", [this] { shutTheBox(); }});
    t.push_back({kRagScene, "LV12lapp", "LV12lapp_fnc", [this] { LV12lapp_fnc(); }});
    t.push_back({13, "GOLV12fr13", "LV12fr13_fnc", [this] { LV12fr13_fnc(); }});
    t.push_back({14, "GOLV12fr14", "LV12fr14_fnc", [this] { LV12fr14_fnc(); }});
    t.push_back({17, "GOLV12fr17", "LV12fr17_fnc", [this] { LV12fr17_fnc(); }});
    t.push_back({kMarksSolved, "GOLV12fr21", "LV12fr21_fnc", [this] { pickUpAndMoveOn(kYellowSlot, kHeld, LV12item7); }});
    t.push_back({22, "GOLV12fr23", "LV12fr23_fnc", [this] { pickUpAndMoveOn(kSlot3, kHeld, LV12item3); }});
    // Every close-up's back button, numbered from scene 4 on; the unlocked door's opens the door.
    for (int scene = 4; scene <= kScenes; ++scene) {
        std::function<void()> run = [this] { hubBack(); };
        if (scene == kUnlockedDoor) run = [this] { go({Fx::uksAvaneb, Fx::walkBak}, {"LV12fr2"}); };
        const std::string handler = scene == 4 ? "LV12fr1_fnc" : "LV12fr1_fnc" + std::to_string(scene - 3);
        t.push_back({scene, "GOLV12fr1", handler, std::move(run)});
    }
    return t;
}

std::function<void()> Level12::walk(std::string label) {
    return [this, label = std::move(label)] { go(Fx::walkPast, {Target(label)}); };
}

void Level12::hubBack() {
    back({{!LV12kroon, kHub1}, {kHub2}});
}

void Level12::LV12lapp_fnc() {
    part("LV12lapp").visible = false;
    inventory.pickUp(kSlot1, kRag, LV12item8);
}

// The door turns slot 3's item into the green piece.
void Level12::LV12fr13_fnc() {
    if (!inventory.selected(kSlot3, kHeld)) return;
    inventory.use(kSlot3, kGreenPiece);
    inventory.pickUp(kSlot3, kGreenPiece, LV12item4);
    leave(Target::next());
}

void Level12::LV12fr14_fnc() {
    if (!inventory.selected(kSlot1, kKey)) return;
    inventory.use(kSlot1, kKeyUsed);
    play(Fx::keyPut);
    leave(Target::next());
}

void Level12::LV12fr17_fnc() {
    if (!inventory.selected(kCrownSlot, kHeld)) return;
    LV12kroon = true;
    inventory.use(kCrownSlot);
    play(Fx::putPlace);
    leave(Target::next());
}

// The box key unlocks the box once; from then on the box opens with `unlock` and no key.
void Level12::LV12fr7_fnc() {
    if (!LV12karp && inventory.selected(kSlot4, kBoxKey)) {
        LV12karp = true;
        inventory.use(kSlot4, kBoxKeyUsed);
        play(Fx::unlock);
        leave(Target::next());
    } else if (LV12karp) {
        play(Fx::unlock);
        leave(LV12item6 ? Target("LV12fr8") : Target::next());
    } else {
        play(Fx::locked);
    }
}

void Level12::shutTheBox() {
    teardown();
    play(Fx::putPlace);
    move("LV12fr6");
}

void Level12::LV12checkCH12() {
    if (!LV12koos) return;
    clip("LV12please").gotoAndStop(LV12item10 ? 3 : 2);
    const int answer[] = {4, 3, 4, 2};
    for (int i = 1; i <= 4; ++i) {
        const std::string dial = "LV12uhu" + std::to_string(i);
        untappable(dial);
        clip(dial).gotoAndStop(answer[i - 1]);
    }
}

void Level12::LV12pls() {
    auto& please = clip("LV12please");
    if (please.currentFrame() != 2 || LV12item10) return;
    please.gotoAndStop(3);
    inventory.pickUp(kSlot1, kRedPiece, LV12item10);
    inventory.setLit(kSlot1, false);
}

void Level12::LV12checkCH16() {
    if (!LV12lights) return;
    for (int i = 1; i <= 4; ++i) untappable("LV12tuli" + std::to_string(i));
    clip("LV12tuli2").gotoAndStop(2);
    clip("LV12tuli4").gotoAndStop(2);
    clip("LV12hall").gotoAndStop(LV12item5 ? 3 : 2);
}

void Level12::LV12hall_fnc() {
    auto& cupboard = clip("LV12hall");
    if (cupboard.currentFrame() != 2) return;
    cupboard.gotoAndStop(3);
    inventory.pickUp(kSlot4, kBoxKey, LV12item5);
}

void Level12::LV12checkCH18() {
    if (LV12allOK && !LV12item11) {
        part("LV12kera").visible = true;
        part("LV12voti").visible = true;
    } else if (LV12item11) {
        part("LV12kera").visible = true;
    }
    const std::pair<const char*, bool> sockets[] = {
        {"LV12roheline", LV12rohOK}, {"LV12sinine", LV12sinOK}, {"LV12kollane", LV12kolOK}, {"LV12punane", LV12punOK}};
    for (const auto& [socket, filled] : sockets)
        if (filled) clip(socket).gotoAndStop(2);
}

// The crown takes the lit piece into its socket: green, blue, yellow, red, the first that holds.
void Level12::LV12cro_fnc() {
    struct Piece {
        int slot;
        int state;
        bool& placed;
        const char* socket;
    };
    const Piece pieces[] = {{kSlot3, kGreenPiece, LV12rohOK, "LV12roheline"},
                            {kSlot4, kBluePiece, LV12sinOK, "LV12sinine"},
                            {kYellowSlot, kHeld, LV12kolOK, "LV12kollane"},
                            {kSlot1, kRedPiece, LV12punOK, "LV12punane"}};
    for (const Piece& p : pieces) {
        if (!inventory.selected(p.slot, p.state)) continue;
        inventory.use(p.slot, p.state + 1);
        p.placed = true;
        play(Fx::chops);
        clip(p.socket).nextFrame();
        return;
    }
}

void Level12::LV12voti_fnc() {
    if (!LV12allOK) return;
    inventory.pickUp(kSlot1, kKey, LV12item11);
    part("LV12voti").visible = false;
}

void Level12::showSolvedMarks(const std::string& suffix) {
    const int solved[] = {4, 2, 3};
    for (int i = 1; i <= 3; ++i) clip("LV12mark" + std::to_string(i) + suffix).gotoAndStop(solved[i - 1]);
}

std::vector<mechanisms::DialLock::Dial> Level12::dials(const std::string& name, int count) {
    std::vector<mechanisms::DialLock::Dial> d;
    for (int i = 1; i <= count; ++i) d.push_back({&clip(name + std::to_string(i))});
    return d;
}

void Level12::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(kErasers), "LV12maskee");
    uses.require(frameOfScene(kRagScene), "LV12lapp");
    for (int i = 1; i <= 4; ++i) {
        uses.require(frameOfScene(kDials), "LV12uhu" + std::to_string(i));
        uses.require(frameOfScene(kLights), "LV12tuli" + std::to_string(i));
    }
    uses.require(frameOfScene(kDials), "LV12please");
    uses.require(frameOfScene(kLights), "LV12hall");
    for (const char* name : {"LV12crown", "LV12voti", "LV12kera", "LV12roheline", "LV12sinine", "LV12kollane", "LV12punane"})
        uses.require(frameOfScene(kCrown), name);
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "LV12mark" + std::to_string(i);
        uses.require(frameOfScene(kMarks), n);
        uses.require(frameOfScene(kMarksSolved), n + "_2");
        uses.require(frameOfScene(kMarksTaken), n + "_3");
    }
}

void Level12::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV12item2);
    GAME_MEMBER(r, LV12item3);
    GAME_MEMBER(r, LV12item4);
    GAME_MEMBER(r, LV12item5);
    GAME_MEMBER(r, LV12item6);
    GAME_MEMBER(r, LV12item7);
    GAME_MEMBER(r, LV12item8);
    GAME_MEMBER(r, LV12item10);
    GAME_MEMBER(r, LV12item11);
    GAME_MEMBER(r, LV12kroon);
    GAME_MEMBER(r, LV12rohOK);
    GAME_MEMBER(r, LV12sinOK);
    GAME_MEMBER(r, LV12kolOK);
    GAME_MEMBER(r, LV12punOK);
    GAME_MEMBER(r, LV12allOK);
    GAME_MEMBER(r, LV12lights);
    GAME_MEMBER(r, LV12karp);
    GAME_MEMBER(r, LV12pann);
    GAME_MEMBER(r, LV12puhastatud);
    GAME_MEMBER(r, LV12erased);
    GAME_MEMBER(r, LV12koos);
}

}  // namespace game

/*
 * Runs the last room as two tables, one of hotspots and one of scene set-ups, which the
 * constructor hands to the Level base, plus the four mechanisms those scenes install. Progress
 * lives in the flags and in the inventory slots' states: tap handlers and the mechanisms'
 * callbacks write them, and the hub's routes and the scene restores read them back on the next
 * visit. A set-up therefore restores first and then attaches hotspots and mechanisms. Most
 * handlers that change the view set their flag or slot before they leave, so the scene arrived at
 * already sees the new state.
 */
#include "game/levels/level12.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
// The state of the crown, of slot 3's first item and of the yellow piece while they are carried.
// The state one above a carried one is kept for the same item once used, which the crown's handler
// relies on.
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
// Slot 1 carries three items in turn, even states carried and odd ones used: 2 and 3 the rag, 4
// the red piece, 6 and 7 the key. State 5, the used red piece, has no name here because the
// crown's handler reaches it by adding 1 to 4.
constexpr int kRag = 2, kRagUsed = 3, kRedPiece = 4, kKey = 6, kKeyUsed = 7;
constexpr int kGreenPiece = 4;
constexpr int kBoxKey = 2, kBoxKeyUsed = 3, kBluePiece = 4;

// These are scene numbers, and their order matters: handlers that leave with Target::next() count
// on the follow-up view being the next frame, as with the box from 7 to 8 and the marks from 19 to
// 20. A scene put between such a pair would break the step.
constexpr int kErasers = 6, kBoxShut = 7, kBoxOpen = 8, kBoxEmpty = 9, kRagScene = 10, kDials = 12,
              kUnlockedDoor = 15, kLights = 16, kCrown = 18, kMarks = 19, kMarksSolved = 20, kMarksTaken = 21;

// The dial lock's dials, the lights, the marks and the marks' copies on the scenes that show them
// solved.
constexpr mechanisms::DialLock::Placement kDialClips{.stem = "LV12uhu", .count = 4};
constexpr mechanisms::DialLock::Placement kLightClips{.stem = "LV12tuli", .count = 4};
constexpr mechanisms::DialLock::Placement kMarkClips{.stem = "LV12mark", .count = 3};
// The solved marks are separate clips on scenes 20 and 21, told apart from the working ones by the
// ending of their names. They take their frames from the same lock's answer, so a changed answer
// reaches them too.
constexpr mechanisms::DialLock::Placement kSolvedMarks{.stem = "LV12mark", .count = 3, .after = "_2"};
constexpr mechanisms::DialLock::Placement kSolvedMarksTaken{.stem = "LV12mark", .count = 3, .after = "_3"};

// LV12please and the cupboard LV12hall: 1 shut, 2 open with what they hold, 3 open and empty.
// A socket of the crown: 1 empty, 2 filled.
constexpr int kOpen = 2, kEmptied = 3;
// Must stay the frame after the empty one: a newly placed piece steps its socket on by one frame,
// while the restore jumps straight to this number.
constexpr int kFilled = 2;

}  // namespace

// The flags are a base class, so they hold their start values before the mechanisms are built from
// configs that refer to them. The callbacks capture this, which ties them to this one object.
Level12::Level12(GameTimeline& game)
    : Level(game, 12),
      eraser_(dirt(), sceneListeners()),
      dialLock_(dialsLock(), sceneListeners()),
      lights_(lightsLock(), sceneListeners()),
      marks_(marksLock(), sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    // Only carried states are listed. A used rag (3), red piece (5) or key (7) stays out, so it
    // cannot be selected and applied again.
    inventory.setRule(kSlot1, {.selectable = Selectable::states({kRag, kRedPiece, kKey})});
    inventory.setRule(kCrownSlot, {.selectable = Selectable::ruleB()});
    inventory.setRule(kSlot3, {.selectable = Selectable::states({kHeld, kGreenPiece})});
    inventory.setRule(kSlot4, {.selectable = Selectable::states({kBoxKey, kBluePiece})});
    inventory.setRule(kYellowSlot, {.selectable = Selectable::ruleB()});
}

// A row either gives one hotspot with a list of scene and handler-name pairs that share an action,
// or starts with the scene number for a hotspot of a single scene. In the route lists the first
// condition that holds wins, and a last route without a condition is the fallback.
std::vector<Level12::Hotspot> Level12::hotspotTable() {
    return {
        // The two hub views.
        {"GOLV12fr3", {{1, "LV12fr3_fnc"}, {2, "LV12fr3_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV12item2, "LV12fr3"}, {"LV12fr4"}}); }},
        {"GOLV12fr5", {{1, "LV12fr5_fnc"}, {2, "LV12fr5_fnc2"}}, walk(Fx::walkPast, "LV12fr5")},
        {"GOLV12fr6", {{1, "LV12fr6_fnc"}, {2, "LV12fr6_fnc2"}}, walk(Fx::walkPast, "LV12fr6")},
        {"GOLV12fr9", {{1, "LV12fr9_fnc"}, {2, "LV12fr9_fnc2"}}, walk(Fx::walkPast, "LV12fr9")},
        {"GOLV12fr10", {{1, "LV12fr10_fnc"}, {2, "LV12fr10_fnc2"}}, walk(Fx::walkPast, "LV12fr10")},
        {"GOLV12fr11", {{1, "LV12fr11_fnc"}, {2, "LV12fr11_fnc2"}}, walk(Fx::walkPast, "LV12fr11")},
        {"GOLV12fr12", {{1, "LV12fr12_fnc"}, {2, "LV12fr12_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV12item4, "LV12fr12"}, {"LV12fr13"}}); }},
        {"GOLV12fr15", {{1, "LV12fr15_fnc"}, {2, "LV12fr15_fnc2"}}, walk(Fx::walkPast, "LV12fr15")},
        {"GOLV12fr16", {{1, "LV12fr16_fnc"}, {2, "LV12fr16_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV12kroon, "LV12fr16"}, {"LV12fr17"}}); }},
        {"GOLV12fr19", {{1, "LV12fr19_fnc"}, {2, "LV12fr19_fnc2"}},
         [this] {
             // Picks one of three views of the same place: the marks to be worked, the solved
             // marks with the yellow piece, and the solved marks without it. With LV12pann set and
             // LV12item7 still false, for example, the second route is taken.
             go(Fx::walkPast, {{!LV12pann && !LV12item7, "LV12fr19"},
                               {LV12pann && !LV12item7, "LV12fr20"},
                               {LV12pann && LV12item7, "LV12fr21"}});
         }},
        {"GOLV12fr22", {{1, "LV12fr22_fnc"}, {2, "LV12fr22_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV12item3, "LV12fr22"}, {"LV12fr23"}}); }},
        // The door-open view.
        {3, "GOLV12fr12", "LV12fr12_end", [this] { levelExit(); }},
        // The crown, the box, the rag, the door and the crown's place.
        {4, "GOLV12fr4", "LV12fr4_fnc", take(kCrownSlot, kHeld, LV12item2)},
        {kBoxShut, "GOLV12fr7", "LV12fr7_fnc", [this] { LV12fr7_fnc(); }},
        {kBoxOpen, "GOLV12fr8", "LV12fr8_fnc", take(kSlot4, kBluePiece, LV12item6)},
        {kBoxOpen, "GOLV12fr6_2", "LV12fr6_2_fnc", [this] { shutTheBox(); }},
        {kBoxEmpty, "GOLV12fr6_3", "LV12fr6_3_fnc", [this] { shutTheBox(); }},
        {kRagScene, "LV12lapp", "LV12lapp_fnc", [this] { LV12lapp_fnc(); }},
        {13, "GOLV12fr13", "LV12fr13_fnc", [this] { LV12fr13_fnc(); }},
        {14, "GOLV12fr14", "LV12fr14_fnc", [this] { LV12fr14_fnc(); }},
        {17, "GOLV12fr17", "LV12fr17_fnc", [this] { LV12fr17_fnc(); }},
        // The yellow piece and slot 3's item.
        {kMarksSolved, "GOLV12fr21", "LV12fr21_fnc", take(kYellowSlot, kHeld, LV12item7)},
        {22, "GOLV12fr23", "LV12fr23_fnc", take(kSlot3, kHeld, LV12item3)},
        // Every close-up's back button: hub view 1 until the crown is on its place, then hub view
        // 2. The unlocked door's opens the door onto the door-open view.
        {"GOLV12fr1",
         {{4, "LV12fr1_fnc"},   {5, "LV12fr1_fnc2"},   {6, "LV12fr1_fnc3"},   {7, "LV12fr1_fnc4"},
          {8, "LV12fr1_fnc5"},  {9, "LV12fr1_fnc6"},   {10, "LV12fr1_fnc7"},  {11, "LV12fr1_fnc8"},
          {12, "LV12fr1_fnc9"}, {13, "LV12fr1_fnc10"}, {14, "LV12fr1_fnc11"}, {16, "LV12fr1_fnc13"},
          {17, "LV12fr1_fnc14"}, {18, "LV12fr1_fnc15"}, {19, "LV12fr1_fnc16"}, {20, "LV12fr1_fnc17"},
          {21, "LV12fr1_fnc18"}, {22, "LV12fr1_fnc19"}, {23, "LV12fr1_fnc20"}},
         [this] { back({{!LV12kroon, kHub1}, {kHub2}}); }},
        {kUnlockedDoor, "GOLV12fr1", "LV12fr1_fnc12", walk({Fx::uksAvaneb, Fx::walkBak}, "LV12fr2")},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level12::Scene> Level12::sceneTable() {
    // Each row is a scene number, its set-up and, where a mechanism is installed, a teardown that
    // takes it out again. Scenes without a row need nothing beyond their hotspots.
    return {
        {kErasers,
         [this] {
             LV12checkCH6();
             setUpHotspots(kErasers);
             eraser_.install(part("LV12maskee"), game_);
         },
         [this] { eraser_.teardown(); }},
        {kRagScene,
         [this] {
             LV12checkCH10();
             setUpHotspots(kRagScene);
         }},
        {kDials,
         [this] {
             LV12checkCH12();
             setUpHotspots(kDials);
             dialLock_.install(kDialClips.lookUp(game_));
             tap("LV12please", "LV12pls", [this] { LV12pls(); });
         },
         [this] { dialLock_.teardown(); }},
        {kLights,
         [this] {
             LV12checkCH16();
             setUpHotspots(kLights);
             lights_.install(kLightClips.lookUp(game_));
             tap("LV12hall", "LV12hall_fnc", [this] { LV12hall_fnc(); });
         },
         [this] { lights_.teardown(); }},
        {kCrown, [this] { setUpCrown(); }},
        {kMarks,
         [this] {
             // No restore is needed for a solved lock here: once LV12pann is set, the hub's routes
             // lead to scene 20 or 21 instead of this one.
             setUpHotspots(kMarks);
             marks_.install(kMarkClips.lookUp(game_));
         },
         [this] { marks_.teardown(); }},
        // The solved marks, shown by the copies of scenes 20 and 21.
        {kMarksSolved,
         [this] {
             showAnswer(marks_, kSolvedMarks);
             setUpHotspots(kMarksSolved);
         }},
        {kMarksTaken,
         [this] {
             showAnswer(marks_, kSolvedMarksTaken);
             setUpHotspots(kMarksTaken);
         }},
    };
}

void Level12::LV12lapp_fnc() {
    // Hides the rag for the rest of this visit; on later visits LV12item8 makes the restore hide
    // it again.
    part("LV12lapp").visible = false;
    inventory.pickUp(kSlot1, kRag, LV12item8);
}

// The door turns slot 3's item into the green piece.
void Level12::LV12fr13_fnc() {
    if (!inventory.selected(kSlot3, kHeld)) return;
    // The slot goes straight from state 2 to 4, so slot 3's item has no used state of its own.
    // LV12item4 then makes the hub lead past this view, and the exchange happens once.
    inventory.use(kSlot3, kGreenPiece);
    inventory.pickUp(kSlot3, kGreenPiece, LV12item4);
    leave(Target::next());
}

void Level12::LV12fr14_fnc() {
    // Without the key selected the tap does nothing. No flag records the unlocking: the next
    // view's back button leads on to the door-open view, and from there to the exit.
    if (!inventory.selected(kSlot1, kKey)) return;
    inventory.use(kSlot1, kKeyUsed);
    play(Fx::keyPut);
    leave(Target::next());
}

void Level12::LV12fr17_fnc() {
    if (!inventory.selected(kCrownSlot, kHeld)) return;
    // This flag moves every later return to the second hub view and sends the hub's way to this
    // place on to the crown itself.
    LV12kroon = true;
    inventory.use(kCrownSlot);
    play(Fx::putPlace);
    leave(Target::next());
}

// The box key unlocks the box once; from then on the box opens with `unlock` and no key.
void Level12::LV12fr7_fnc() {
    // On the first opening the next frame is right without looking at LV12item6, because the blue
    // piece can only be taken from the opened box. Later openings check that flag and go to the
    // empty view once the piece is gone.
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

// Serves both the full and the empty open view, so it goes to the shut box by label; the previous
// frame of the empty view would be the full one.
void Level12::shutTheBox() {
    teardown();
    play(Fx::putPlace);
    move("LV12fr6");
}

void Level12::LV12checkCH6() {
    eraser_.restore(part("LV12maskee"));
}

void Level12::LV12checkCH10() {
    if (LV12item8) part("LV12lapp").visible = false;
}

// The solved dial lock: the dials at their answer and out of reach, the red piece's place open.
void Level12::LV12checkCH12() {
    if (!LV12koos) return;
    // The restore chooses between the open and the emptied frame by LV12item10, so the red piece
    // does not show again after it was taken.
    clip("LV12please").gotoAndStop(LV12item10 ? kEmptied : kOpen);
    showSolved(dialLock_, kDialClips);
}

void Level12::LV12pls() {
    auto& please = clip("LV12please");
    // The clip's own frame tells whether there is something to take: a tap at frame 1, still shut,
    // or at frame 3, already emptied, is ignored.
    if (please.currentFrame() != kOpen || LV12item10) return;
    please.gotoAndStop(kEmptied);
    inventory.pickUp(kSlot1, kRedPiece, LV12item10);
    // The dials can be solved after the first press of the rag, so slot 1 may still be lit for it
    // when the red piece replaces it. Putting the light out makes the player select the piece on
    // its own account.
    inventory.setLit(kSlot1, false);
}

// The solved lights: at their answer and out of reach, the cupboard open.
void Level12::LV12checkCH16() {
    if (!LV12lights) return;
    showSolved(lights_, kLightClips);
    clip("LV12hall").gotoAndStop(LV12item5 ? kEmptied : kOpen);
}

void Level12::LV12hall_fnc() {
    auto& cupboard = clip("LV12hall");
    // Only the open frame gives the box key. Moving to the emptied frame at once keeps a second
    // tap from picking it up again.
    if (cupboard.currentFrame() != kOpen) return;
    cupboard.gotoAndStop(kEmptied);
    inventory.pickUp(kSlot4, kBoxKey, LV12item5);
}

// The crown: the ball and the key hidden before its restore, its two hotspots and the checker
// that shows them once all four sockets are filled.
void Level12::setUpCrown() {
    part("LV12kera").visible = false;
    part("LV12voti").visible = false;
    // Must follow the two hidings above, since it shows the ball and the key again when the flags
    // say so.
    LV12checkCH18();
    setUpHotspots(kCrown);
    tap("LV12crown", "LV12cro_fnc", [this] { LV12cro_fnc(); });
    tap("LV12voti", "LV12voti_fnc", [this] { LV12voti_fnc(); });
    // Waits for the four socket flags, which LV12cro_fnc sets one at a time in whatever order the
    // pieces are placed. LV12allOK keeps the result, and the restore reads it on later visits to
    // show the ball and the key without the effect.
    frameChecker({"sfasfc", [this] { return LV12rohOK && LV12sinOK && LV12kolOK && LV12punOK; },
                  [this] {
                      play(Fx::lazer);
                      part("LV12kera").visible = true;
                      part("LV12voti").visible = true;
                  },
                  Solved::StaysDone, &LV12allOK});
}

// Three cases: with sockets still empty, ball and key stay hidden; with all filled and the key not
// taken, both show; with the key taken, only the ball does. The sockets are set from their own
// flags, so a half-filled crown also comes back as it was left.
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
        if (filled) clip(socket).gotoAndStop(kFilled);
}

// The crown takes the lit piece into its socket: green, blue, yellow, red, the first that holds.
void Level12::LV12cro_fnc() {
    // The flag is held by reference, so setting placed through the const table writes the level's
    // own flag.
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
        // Moves the slot to the piece's used state: 4 to 5 for green, blue and red, 2 to 3 for
        // yellow. None of these is the carried state tested above, so the same piece cannot fill
        // its socket twice and step the clip past its filled frame.
        inventory.use(p.slot, p.state + 1);
        p.placed = true;
        play(Fx::chops);
        clip(p.socket).nextFrame();
        return;
    }
}

void Level12::LV12voti_fnc() {
    if (!LV12allOK) return;
    // The key can take over slot 1 because LV12allOK requires the red piece to be in its socket,
    // which leaves nothing in the slot still to be used.
    inventory.pickUp(kSlot1, kKey, LV12item11);
    part("LV12voti").visible = false;
}

void Level12::showAnswer(const mechanisms::DialLock& lock, const mechanisms::DialLock::Placement& dials) {
    const auto& answer = lock.answer();
    // Dials count from 1 and the answer from 0, hence k - 1. For the marks' answer {4, 2, 3}, dial
    // 1 goes to frame 4, dial 2 to frame 2 and dial 3 to frame 3. The placement's count must not
    // exceed the length of the answer.
    for (int k = 1; k <= dials.count; ++k) clip(dials.dial(k)).gotoAndStop(answer[static_cast<size_t>(k - 1)]);
}

void Level12::showSolved(const mechanisms::DialLock& lock, const mechanisms::DialLock::Placement& dials) {
    // Needed on each visit to a solved lock; the call that puts the dials out of reach at the
    // moment of solving belongs to that visit.
    for (int k = 1; k <= dials.count; ++k) untappable(dials.dial(k));
    showAnswer(lock, dials);
}

// The dirt, rubbed with the rag; the first accepted press already opens the dial lock's gate.
mechanisms::EraseToReveal::Config Level12::dirt() {
    // Rubbing is accepted only while the rag is the selected item of slot 1. Once the red piece
    // has replaced it there, no further press is taken.
    return {.offset = {234, 114},
            .erased = LV12erased,
            .pressAllowed = [this] { return inventory.selected(kSlot1, kRag); },
            .onPress = [this] { LV12puhastatud = true; },
            .onDone =
                [this] {
                    LV12puhastatud = true;
                    inventory.setLit(kSlot1, false);
                    // The used state ends the rubbing for good, as neither the slot's rule nor
                    // pressAllowed accepts it.
                    inventory.setState(kSlot1, kRagUsed);
                },
            .play = effects(),
            .handlers = {.press = "LV12startDrawing",
                         .release = "LV12stopDrawing",
                         .move = "LV12maskMove",
                         .out = "LV12maskOut",
                         .over = "LV12maskOver"}};
}

// The dials open LV12please with the red piece and stay, out of reach.
mechanisms::DialLock::Config Level12::dialsLock() {
    // Each answer is a clip frame from 1 to frames, and there must be as many as kDialClips
    // counts, here four. LV12puhastatud gates these dials, while the lights and the marks have no
    // gate.
    return {.frames = 4,
            .answer = {4, 3, 4, 2},
            .gate = [this] { return LV12puhastatud; },
            .solved = [this] { return LV12koos; },
            .onOpen =
                [this] {
                    clip("LV12please").gotoAndStop(kOpen);
                    LV12koos = true;
                    play(Fx::ava_kapp);
                    dialLock_.setDialsTouchable(false);
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV12dd"},
            .checker = "LV12sfffs"};
}

// The lights open the cupboard with the box key and stay, out of reach.
mechanisms::DialLock::Config Level12::lightsLock() {
    // Same pattern as the dials, with three frames to a light and LV12hall as the clip that opens.
    // The box key stays inside until the cupboard is tapped; solving only shows it.
    return {.frames = 3,
            .answer = {1, 2, 1, 2},
            .gate = {},
            .solved = [this] { return LV12lights; },
            .onOpen =
                [this] {
                    clip("LV12hall").gotoAndStop(kOpen);
                    play(Fx::ava_kapp);
                    lights_.setDialsTouchable(false);
                    LV12lights = true;
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV12tuled"},
            .checker = "LV12tulikas"};
}

// The marks lead on to the yellow piece.
mechanisms::DialLock::Config Level12::marksLock() {
    return {.frames = 4,
            .answer = {4, 2, 3},
            .gate = {},
            .solved = [this] { return LV12pann; },
            .onOpen =
                [this] {
                    // Set before leaving, so the hub's routes skip the unsolved view from now on.
                    // Unlike the other two locks, this one moves to a new scene, where copies of
                    // the marks show the answer.
                    LV12pann = true;
                    play(Fx::ava_kapp);
                    marks_.setDialsTouchable(false);
                    leave(Target::next());
                },
            .onTurn = {},
            .play = effects(),
            .dialHandlers = {"LV12mar"},
            .checker = "LV12sss"};
}

// Ties clip names to the scenes whose code looks them up, so a clip renamed or moved to another
// scene has to be changed here as well. The marks appear three times because each of their scenes
// has its own set of clips.
void Level12::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(kErasers), "LV12maskee");
    kDialClips.declareUses(uses, frameOfScene(kDials));
    kLightClips.declareUses(uses, frameOfScene(kLights));
    uses.require(frameOfScene(kDials), "LV12please");
    uses.require(frameOfScene(kLights), "LV12hall");
    for (const char* name :
         {"LV12crown", "LV12voti", "LV12kera", "LV12roheline", "LV12sinine", "LV12kollane", "LV12punane"})
        uses.require(frameOfScene(kCrown), name);
    kMarkClips.declareUses(uses, frameOfScene(kMarks));
    kSolvedMarks.declareUses(uses, frameOfScene(kMarksSolved));
    kSolvedMarksTaken.declareUses(uses, frameOfScene(kMarksTaken));
}

// Names every member of Level12Flags. A flag added to the struct has to be added here by hand.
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

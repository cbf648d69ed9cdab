#include "game/levels/level08.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kDoorOpen = 4;
constexpr int kLamp = 5;
constexpr int kTelevision = 14;
constexpr int kPicture = 17;
constexpr int kSafe = 22;

// Slots: 1 the key, 2 the remote, 3 the bulb, 4 the battery; slot 5 stays empty.
constexpr int kKey = 1;
constexpr int kRemote = 2;
constexpr int kBulb = 3;
constexpr int kBattery = 4;
// State numbers are per slot: 4 means used for the bulb and the key, but open for the remote, so
// `kUsed` must not be set on slot 2.
constexpr int kHeld = 2;
constexpr int kUsed = 4;
// The remote's states beyond held: with the battery, open (the volume remote shown), spent.
constexpr int kRemoteReady = 3;
constexpr int kRemoteOpen = 4;
constexpr int kRemoteSpent = 5;

constexpr double kSilent = 0;
// 99 can still be shown and turned down; 100 is reached only by breaking the aquarium and lies
// beyond what the plus key handles.
constexpr double kLoudest = 99;
constexpr double kBroken = 100;

constexpr const char* kPult = "LV8pult";
constexpr const char* kVolume = "LV8pult.LV8volume";
constexpr const char* kVolMin = "LV8pult.LV8volMin";
constexpr const char* kVolPlus = "LV8pult.LV8volPlus";
constexpr const char* kPultNupp = "LV8pult.LV8pultNupp";
constexpr const char* kPultClose = "LV8asi2_close";

constexpr mechanisms::DialLock::Placement kDials{.stem = "LV8nu", .count = 3};
constexpr const char* kReadouts[] = {"LV8tele1", "LV8tele2", "LV8tele3"};
// The code the television takes, as the read-outs show it: dial frame f shows digit f - 1.
constexpr int kTelevisionCode[] = {1, 9, 2};
constexpr mechanisms::TilePicture::Placement kTiles{.stem = "LV8pz", .count = 12};
constexpr const char* kSafeCode = "7771";
constexpr mechanisms::KeypadLock::Placement kKeypad{
    .opener = "LV8seif", .keypad = "LV8kalkulaator", .keyPrefix = "LV8"};
// LV8painting, LV8screen_big and LV8screen: frame 2 once their puzzle is solved. LV8maalike: 1
// over the safe, 2 swung aside.
constexpr int kShownSolved = 2;
constexpr int kPaintingOver = 1;
constexpr int kPaintingAside = 2;

// The whole numbers of the volume and the television's digits, as plain decimal digits.
std::string digits(double value) {
    // Without the cast, `std::to_string` on a double would print 63 as "63.000000".
    return std::to_string(static_cast<int>(value));
}
}  // namespace

Level08::Level08(GameTimeline& game)
    : Level(game, 8),
      panel_(televisionPanel(), sceneListeners()),
      television_(televisionLock(), sceneListeners()),
      picture_(tilePicture(), sceneListeners()),
      keypad_(safeLock(), LV8vastus, sceneListeners()) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    for (int slot : {kKey, kBulb, kBattery, 5}) inventory.setRule(slot, {.selectable = Selectable::ruleB()});
    // The battery joins the remote only from the remote's side; the ready remote opens the
    // volume remote.
    inventory.setRule(kRemote, {.selectable = Selectable::ruleB(),
                                .combination = Combination{.partner = kBattery},
                                .own = [this](rt::Event&) { return LV8openPult(); }});
}

std::vector<Level08::Hotspot> Level08::hotspotTable() {
    return {
        // The three hub views.
        {"GOLV8fr4", {{1, "LV8fr4_fnc"}, {2, "LV8fr4_fnc2"}, {3, "LV8fr4_fnc3"}},
         [this] { go(Fx::walkPast, {{!LV8lamp, "LV8fr4"}, {"LV8fr5"}}); }},
        {"GOLV8fr6", {{1, "LV8fr6_fnc"}, {2, "LV8fr6_fnc2"}, {3, "LV8fr6_fnc3"}},
         [this] { go(Fx::walkPast, {{!LV8item3, "LV8fr6"}, {"LV8fr7"}}); }},
        {"GOLV8fr8", {{1, "LV8fr8_fnc"}, {2, "LV8fr8_fnc2"}, {3, "LV8fr8_fnc3"}}, walk(Fx::walkPast, "LV8fr8")},
        {"GOLV8fr9", {{1, "LV8fr9_fnc"}, {2, "LV8fr9_fnc2"}, {3, "LV8fr9_fnc3"}},
         [this] {
             go(Fx::walkPast, {{!LV8lamp, "LV8fr9"}, {!LV8akva, "LV8fr10"}, {!LV8item1, "LV8fr11"}, {"LV8fr12"}});
         }},
        {"GOLV8fr13", {{1, "LV8fr13_fnc"}, {2, "LV8fr13_fnc2"}, {3, "LV8fr13_fnc3"}}, walk(Fx::walkPast, "LV8fr13")},
        {"GOLV8fr14", {{1, "LV8fr14_fnc"}, {2, "LV8fr14_fnc2"}, {3, "LV8fr14_fnc3"}},
         [this] { go(Fx::walkPast, {{!LV8item4, "LV8fr14"}, {"LV8fr15"}}); }},
        {"GOLV8fr16", {{1, "LV8fr16_fnc"}, {2, "LV8fr16_fnc2"}, {3, "LV8fr16_fnc3"}},
         [this] { go(Fx::walkPast, {{!LV8maal, "LV8fr16"}, {"LV8fr21"}}); }},
        {"GOLV8fr19", {{1, "LV8fr19_fnc"}, {2, "LV8fr19_fnc2"}, {3, "LV8fr19_fnc3"}}, walk(Fx::walkPast, "LV8fr19")},
        // The door-open view.
        {kDoorOpen, "GOLV8fr19", "LV8fr19_end", [this] { levelExit(); }},
        // The close-ups.
        {kLamp, "GOLV8fr5", "LV8fr5_fnc", [this] { LV8fr5_fnc(); }},
        {7, "GOLV8fr7", "LV8fr7_fnc", take(kBulb, kHeld, LV8item3)},
        {12, "GOLV8fr12", "LV8fr12_fnc", take(kKey, kHeld, LV8item1)},
        {15, "GOLV8fr15", "LV8fr15_fnc", take(kBattery, kHeld, LV8item4)},
        {18, "GOLV8fr18", "LV8fr18_fnc", take(kRemote, kHeld, LV8item2)},
        {20, "GOLV8fr20", "LV8fr20_fnc", [this] { LV8fr20_fnc(); }},
        // Every close-up's back button: the hub view the lamp and the aquarium pick. The unlocked
        // door's opens the door onto the door-open view.
        {"GOLV8fr1",
         {{kLamp, "LV8fr1_fnc"}, {6, "LV8fr1_fnc2"}, {7, "LV8fr1_fnc3"}, {8, "LV8fr1_fnc4"}, {9, "LV8fr1_fnc5"},
          {10, "LV8fr1_fnc6"}, {11, "LV8fr1_fnc7"}, {12, "LV8fr1_fnc8"}, {13, "LV8fr1_fnc9"},
          {14, "LV8fr1_fnc10"}, {15, "LV8fr1_fnc11"}, {16, "LV8fr1_fnc12"}, {17, "LV8fr1_fnc13"},
          {18, "LV8fr1_fnc14"}, {19, "LV8fr1_fnc15"}, {20, "LV8fr1_fnc16"}, {kSafe, "LV8fr1_fnc18"}},
         [this] { back({{!LV8lamp, "lefkalv8"}, {!LV8akva, "LV8fr1"}, {"LV8fr2"}}); }},
        {21, "GOLV8fr1", "LV8fr1_fnc17", walk({Fx::uksAvaneb, Fx::walkBak}, "LV8fr3")},
    };
}

// The scenes that do more than add their hotspots. Every hub view and the door-open view restore
// as hub view 1 does.
std::vector<Level08::Scene> Level08::sceneTable() {
    return {
        {1,
         [this] {
             hidePult();
             LV8checkCH1();
             setUpHotspots(1);
         }},
        {2,
         [this] {
             LV8checkCH1();
             setUpHotspots(2);
         }},
        {3,
         [this] {
             LV8checkCH1();
             setUpHotspots(3);
         }},
        {kDoorOpen,
         [this] {
             LV8checkCH1();
             setUpHotspots(kDoorOpen);
         }},
        {kTelevision, [this] { setUpTelevision(); },
         [this] {
             panel_.teardown();
             television_.teardown();
         }},
        {kPicture, [this] { setUpPicture(); }, [this] { picture_.teardown(); }},
        {kSafe, [this] { setUpSafe(); }, [this] { keypad_.teardown(); }},
    };
}

void Level08::LV8checkCH1() {
    if (LV8maal) clip("LV8painting").gotoAndStop(kShownSolved);
    if (LV8onoff) clip("LV8screen_big").gotoAndStop(kShownSolved);
}

// The lamp takes the bulb only while the bulb's slot is selected.
void Level08::LV8fr5_fnc() {
    if (!inventory.selected(kBulb, kHeld)) return;
    // From here on the television's gate is open, and both `hubBack` and the lamp's hotspot pick
    // their lit views.
    LV8lamp = true;
    inventory.use(kBulb, kUsed);
    play(Fx::putPlace);
    leave(Target::next());
}

// The key unlocks the door without a flag: the unlocked door is only scene 21.
void Level08::LV8fr20_fnc() {
    if (!inventory.selected(kKey, kHeld)) return;
    inventory.use(kKey, kUsed);
    play(Fx::keyPut);
    // Scene 21's back button leads on to the door-open view, where the level ends, so nothing
    // needs to remember the unlocking.
    leave(Target::next());
}

// Slot 2's third branch. Its four keys' listeners are added on every opening; adding one that is
// there already keeps one, and only the level's uninstall takes them off.
bool Level08::LV8openPult() {
    // Only state 3 with the slot unlit is handled here. A remote without its battery (2), one
    // already open (4) or a spent one (5) returns false.
    if (inventory.state(kRemote) != kRemoteReady || inventory.lit(kRemote)) return false;
    showVolume();
    part(kPult).visible = true;
    levelTap(kPultNupp, "LV8pultNupp_fnc", [this] { LV8pultNupp_fnc(); });
    levelTap(kVolMin, "LV8volMin_fnc", [this] { LV8volMin_fnc(); });
    levelTap(kVolPlus, "LV8volPlus_fnc", [this] { LV8volPlus_fnc(); });
    levelTap(kPultClose, "LV8close_pult", [this] { LV8close_pult(); });
    part(kPultClose).visible = true;
    // `LV8close_pult` undoes these two steps; state 4 keeps this method from opening the remote a
    // second time.
    inventory.select(kRemote);
    inventory.setState(kRemote, kRemoteOpen);
    return true;
}

void Level08::LV8pultNupp_fnc() {
    play(Fx::tick);
}

void Level08::LV8volMin_fnc() {
    if (LV8misVolume <= kSilent) return;
    play(Fx::tick);
    LV8misVolume -= 1;
    showVolume();
}

// From the starting 63, 36 taps reach 99 and the 37th breaks the aquarium. Comparing doubles for
// equality works because the value moves only in whole steps.
void Level08::LV8volPlus_fnc() {
    if (LV8misVolume < kLoudest) {
        play(Fx::tick);
        LV8misVolume += 1;
        showVolume();
    } else if (LV8misVolume == kLoudest) {
        breakTheAquarium();
    }
}

void Level08::LV8close_pult() {
    hidePult();
    play(Fx::valikItemBC);
    // The slot must be unlit and back in state 3, or `LV8openPult` would refuse to open it again.
    // The volume is kept.
    inventory.setLit(kRemote, false);
    inventory.setState(kRemote, kRemoteReady);
}

// The loudest step breaks the aquarium wherever the player is; only the hub view and the
// aquarium's close-up that show it whole move on to their broken forms.
void Level08::breakTheAquarium() {
    hidePult();
    inventory.setLit(kRemote, false);
    // State 5 is final: `LV8openPult` accepts only state 3, so the volume keys do not come back.
    inventory.setState(kRemote, kRemoteSpent);
    play({Fx::shatter, Fx::waterRush, Fx::tick});
    LV8misVolume = kBroken;
    showVolume();
    LV8akva = true;
    // "LV8fr1" moves on to "LV8fr2", and "LV8fr10" to "LV8fr11", where the key can be taken. In
    // other scenes nothing moves, and the next `hubBack` finds `LV8akva` set.
    const std::string here = game_.currentLabel();
    if (here == "LV8fr1" || here == "LV8fr10") leave(Target::next());
}

void Level08::showVolume() {
    game_.get<rt::TextField>(kVolume).text = digits(LV8misVolume);
}

// Changes visibility only. A caller that closes an open remote must also set the slot's light and
// state.
void Level08::hidePult() {
    part(kPult).visible = false;
    part(kPultClose).visible = false;
}

mechanisms::DialLock::Config Level08::televisionLock() {
    std::vector<int> answer;
    for (int digit : kTelevisionCode) answer.push_back(digit + 1);
    return {.frames = 10,
            .answer = answer,
            .dialSound = Fx::swis,
            .gate = [this] { return LV8lamp; },
            .solved = [this] { return LV8onoff; },
            .onOpen =
                [this] {
                    LV8onoff = true;
                    play(Fx::compComp);
                    clip("LV8screen").gotoAndStop(kShownSolved);
                    panel_.hide();
                },
            .onTurn = [this](size_t dial, int frame) { showNumber(static_cast<int>(dial) + 1, frame - 1); },
            .play = effects(),
            .dialHandlers = {"LV8ko1", "LV8ko2", "LV8ko3"},
            .checker = "LV8pok"};
}

mechanisms::CodePanel::Config Level08::televisionPanel() {
    return {.openerAllowed = [this] { return !LV8onoff; },
            .play = effects(),
            .openerHandler = "LV8yos",
            .closeHandler = "LV8tos"};
}

// Solving the picture opens the way to the safe behind the painting.
mechanisms::TilePicture::Config Level08::tilePicture() {
    return {.startAngles = {180, -90, -90, 90, 180, 180, 90, -90, 90, 90, 180, -90},
            .tapSound = Fx::scratch,
            .gate = [this] { return !LV8maal; },
            .onSolved =
                [this] {
                    LV8maal = true;
                    LV8maal2 = true;
                    play(Fx::liiguta_midagi);
                    picture_.makeInsensitive();
                    leave("LV8fr21");
                },
            .play = effects(),
            .tileHandler = "LV8keera",
            .checker = "LV8hopp"};
}

// The panel and its dials hidden, the numbers back to 0, the restore, then the listeners.
void Level08::setUpTelevision() {
    panel_.install(kDials.parts(game_), part("LV8putNumber"), &part("LV8kastike"));
    for (int i = 1; i <= kDials.count; ++i) showNumber(i, 0);
    LV8checkCH14();
    setUpHotspots(kTelevision);
    television_.install(kDials.lookUp(game_));
}

void Level08::LV8checkCH14() {
    if (!LV8onoff) return;
    for (int i = 1; i <= kDials.count; ++i) showNumber(i, kTelevisionCode[i - 1]);
    clip("LV8screen").gotoAndStop(kShownSolved);
}

void Level08::showNumber(int dial, double number) {
    // `dial` must be 1 to 3, as both arrays are indexed without a check. The digit is stored as
    // well as shown, so flag and read-out stay equal.
    double* numbers[] = {&LV8tvnumber1, &LV8tvnumber2, &LV8tvnumber3};
    *numbers[dial - 1] = number;
    game_.get<rt::TextField>(kReadouts[dial - 1]).text = digits(number);
}

void Level08::setUpPicture() {
    setUpHotspots(kPicture);
    picture_.install(kTiles.lookUp(game_));
}

// The safe opens while the television is on, onto the remote until it has been taken.
mechanisms::KeypadLock::Config Level08::safeLock() {
    return {.answer = kSafeCode,
            .gate = [this] { return LV8onoff; },
            .routes = {{.when = [this] { return !LV8item2; },
                        .changes = [this] { untappable("LV8seif"); },
                        .leave = [this] { leave("LV8fr17"); }},
                       {.when = [this] { return LV8item2; },
                        .changes = [this] { untappable("LV8seif"); },
                        .leave = [this] { leave("LV8fr18"); }}},
            .play = effects(),
            .handlers = {.opener = "LV8lahtista",
                         .digitStem = "LV8lisaNm",
                         .clear = "LV8lisaNmC",
                         .close = "LV8paneKinni",
                         .checker = "LV8answer"}};
}

void Level08::setUpSafe() {
    LV8checkCH22();
    setUpHotspots(kSafe);
    keypad_.install(kKeypad.lookUp(game_));
    tap("LV8maalike", "LV8maalike_fnc", [this] { LV8maalike_fnc(); });
}

// The first visit after the picture is solved shows the painting swung aside.
void Level08::LV8checkCH22() {
    if (!LV8maal2) return;
    LV8maal2 = false;
    clip("LV8maalike").gotoAndStop(kPaintingAside);
}

void Level08::LV8maalike_fnc() {
    auto& painting = clip("LV8maalike");
    play(Fx::liiguta_midagi);
    painting.gotoAndStop(painting.currentFrame() == kPaintingOver ? kPaintingAside : kPaintingOver);
}

void Level08::declareSceneUses(rt::InstanceUses& uses) {
    for (int hub = 1; hub <= kDoorOpen; ++hub) {
        uses.require(frameOfScene(hub), "LV8painting");
        uses.require(frameOfScene(hub), "LV8screen_big");
    }
    const auto& level = framesOfLevel(8);
    for (const char* path : {kPult, kVolume, kVolMin, kVolPlus, kPultNupp, kPultClose})
        uses.require(level.first, level.last(), path);
    const int tv = frameOfScene(kTelevision);
    kDials.declareUses(uses, tv);
    for (const char* path : kReadouts) uses.require(tv, path);
    for (const char* path : {"LV8kastike", "LV8putNumber", "LV8screen"}) uses.require(tv, path);
    kTiles.declareUses(uses, frameOfScene(kPicture));
    uses.require(frameOfScene(kSafe), "LV8maalike");
    kKeypad.declareUses(uses, frameOfScene(kSafe));
}

// A new flag needs a line here as well as a field in `Level08Flags`. `LV8vastus` is registered
// too, although it lies outside that struct and `resetFlags` does not touch it.
void Level08::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV8item1);
    GAME_MEMBER(r, LV8item2);
    GAME_MEMBER(r, LV8item3);
    GAME_MEMBER(r, LV8item4);
    GAME_MEMBER(r, LV8lamp);
    GAME_MEMBER(r, LV8akva);
    GAME_MEMBER(r, LV8maal);
    GAME_MEMBER(r, LV8maal2);
    GAME_MEMBER(r, LV8onoff);
    GAME_MEMBER(r, LV8tvnumber1);
    GAME_MEMBER(r, LV8tvnumber2);
    GAME_MEMBER(r, LV8tvnumber3);
    GAME_MEMBER(r, LV8misVolume);
    GAME_MEMBER(r, LV8vastus);
}

}  // namespace game

#include "game/levels/level04.h"

#include "content/cg.h"
#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "runtime/stage_data.h"

namespace game {

namespace {
constexpr int kHub1 = 1;
constexpr int kHub2 = 2;
constexpr int kDoorOpen = 3;
constexpr int kFire = 18;

constexpr int kKey = 1;
constexpr int kMatches = 2;
constexpr int kAshesItem = 3;
constexpr int kStick = 4;
constexpr int kGlass = 5;

constexpr int kHeld = 2;
constexpr int kCombined = 3;  // the burning torch; the filled glass in slot 5

// LV4tuli and LV4tuli_big.
constexpr int kBurning = 1;
// The order of these frames matters: LV4tuli_fnc steps from one to the next with nextFrame, so 1,
// 2, 3 must stay in sequence.
constexpr int kAshesWithItem = 2;
constexpr int kAshes = 3;
constexpr int kFireLoops = 10000;

constexpr const char* kOverlay[] = {"rateTaust", "rateButton", "continueGame"};

}  // namespace

Level04::Level04(GameTimeline& game) : Level(game, 4) {
    defineHotspots(hotspotTable());
    defineScenes(sceneTable());
    // The matches and the stick make the torch in whichever of the two slots is tapped.
    inventory.setRule(kMatches, {.combination = Combination{.partner = kStick}});
    inventory.setRule(kStick, {.combination = Combination{.partner = kMatches}});
}

std::vector<Level04::Hotspot> Level04::hotspotTable() {
    return {
        // Hub views 1 and 2.
        {"GOLV4fr3", {{kHub1, "LV4fr3_fnc"}, {kHub2, "LV4fr3_fnc2"}}, walk(Fx::walkPast, "LV4fr3")},
        {"GOLV4fr4", {{kHub1, "LV4fr4_fnc"}, {kHub2, "LV4fr4_fnc2"}}, walk(Fx::walkPast, "LV4fr4")},
        {"GOLV4fr10", {{kHub1, "LV4fr10_fnc"}, {kHub2, "LV4fr10_fnc2"}}, walk(Fx::walkPast, "LV4fr10")},
        {"GOLV4fr12", {{kHub1, "LV4fr12_fnc"}, {kHub2, "LV4fr12_fnc2"}}, walk(Fx::walkPast, "LV4fr12")},
        {"GOLV4fr15", {{kHub1, "LV4fr15_fnc"}, {kHub2, "LV4fr15_fnc2"}},
         [this] { go(Fx::walkPast, {{!LV4item4, "LV4fr15"}, {LV4item4, "LV4fr16"}}); }},
        {"GOLV4fr17", {{kHub1, "LV4fr17_fnc"}, {kHub2, "LV4fr17_fnc2"}}, walk(Fx::walkPast, "LV4fr17")},
        {"LV4tikud", {{kHub1, "LV4tikud_fnc"}, {kHub2, "LV4tikud_fnc"}}, [this] { LV4tikud_fnc(); }},
        // The door-open view.
        {kDoorOpen, "GOLV4fr10", "LV4fr10_end", [this] { levelExit(); }},
        // The water, the lock and the compartment.
        {4, "GOLV4fr14", "sammLV4", [this] { sammLV4(); }},
        {5, "GOLV4fr5", "LV4fr5_fnc", [this] { go(Fx::liiguta_midagi, {{!LV4lukkAvatud, "LV4fr5"}, {"LV4fr6"}}); }},
        {6, "GOLV4fr6", "LV4fr6_fnc", [this] { LV4fr6_fnc(); }},
        {6, "GOLV4fr4_2", "LV4fr4_fnc_2", walk(Fx::liiguta_midagi, "LV4fr4")},
        {7, "GOLV4fr7", "LV4fr7_fnc", [this] { LV4fr7_fnc(); }},
        {7, "GOLV4fr4_3", "LV4fr4_fnc_3", walk(Fx::liiguta_midagi, "LV4fr4")},
        {8, "GOLV4fr6_2", "LV4fr6_fnc_2", [this] { closePair(compartment_); }},
        {8, "GOLV4fr8", "LV4fr8_fnc", [this] { LV4fr8_fnc(); }},
        {9, "GOLV4fr9", "LV4fr9_fnc", take(kKey, kHeld, LV4item1)},
        {9, "GOLV4fr6_3", "LV4fr6_fnc_3", [this] { closePair(compartment_, "LV4fr6"); }},
        {10, "GOLV4fr6_4", "LV4fr6_fnc_4", [this] { closePair(compartment_, "LV4fr6"); }},
        // The door.
        {11, "GOLV4fr11", "LV4fr11_fnc", [this] { LV4fr11_fnc(); }},
        // The cabinet.
        {13, "GOLV4fr13", "LV4fr13_fnc", [this] { go(Fx::ava_kapp, {{!LV4item5, "LV4fr13"}, {LV4item5, "LV4fr14"}}); }},
        {14, "GOLV4fr14", "LV4fr14_fnc", take(kGlass, kHeld, LV4item5)},
        {14, "GOLV4fr12_bk", "LV4fr12_bk_fnc", walk(Fx::ava_kapp, "LV4fr12")},
        {15, "GOLV4fr12_bk2", "LV4fr12_bk_fnc2", walk(Fx::ava_kapp, "LV4fr12")},
        // The stick and the fire.
        {16, "GOLV4fr16", "LV4fr16_fnc", take(kStick, kHeld, LV4item4)},
        {kFire, "LV4tuli", "LV4tuli_fnc", [this] { LV4tuli_fnc(); }},
        // The back buttons of scenes 4 to 18: the hub view the stick picks. Leaving the unlocked
        // door opens it onto the door-open view.
        {"GOLV4fr1",
         {{4, "LV4fr1_fnc1"}, {5, "LV4fr1_fnc2"}, {6, "LV4fr1_fnc3"}, {7, "LV4fr1_fnc4"}, {8, "LV4fr1_fnc5"},
          {9, "LV4fr1_fnc6"}, {10, "LV4fr1_fnc7"}, {11, "LV4fr1_fnc8"}, {13, "LV4fr1_fnc10"},
          {14, "LV4fr1_fnc11"}, {15, "LV4fr1_fnc12"}, {16, "LV4fr1_fnc13"}, {17, "LV4fr1_fnc14"},
          {kFire, "LV4fr1_fnc15"}},
         [this] { back({{!LV4item4, "lefkalv4"}, {LV4item4, "LV4fr1"}}); }},
        {12, "GOLV4fr1", "LV4fr1_fnc9", walk({Fx::uksAvaneb, Fx::walkBak}, "LV4fr2")},
    };
}

// The scenes that do more than add their hotspots.
std::vector<Level04::Scene> Level04::sceneTable() {
    return {
        {kHub1,
         [this] {
             setUpHotspots(kHub1);
             LV4checkCH1();
             soovituslik();
         }},
        {kHub2,
         [this] {
             LV4checkCH2();
             setUpHotspots(kHub2);
         }},
        // The door opens only once the fire is out and the matches are taken.
        {kDoorOpen,
         [this] {
             clip("LV4tuli_big").gotoAndStop(kAshes);
             part("LV4tikud").visible = false;
             setUpHotspots(kDoorOpen);
         }},
        {kFire,
         [this] {
             LV4checkCH18();
             setUpHotspots(kFire);
         },
         // Whether or not this visit started the loop: stopping a stopped or fresh channel does
         // nothing.
         [this] { stopFireLoop(); }},
    };
}

// While the fire burns neither branch applies and the clip is left on its current frame.
void Level04::LV4checkCH1() {
    if (LV4kustutatud && !LV4item3)
        clip("LV4tuli_big").gotoAndStop(kAshesWithItem);
    else if (LV4kustutatud && LV4item3)
        clip("LV4tuli_big").gotoAndStop(kAshes);
    if (LV4item2) part("LV4tikud").visible = false;
}

// Hub view 2 shows the room as hub view 1 does.
void Level04::LV4checkCH2() {
    LV4checkCH1();
}

// Taken in place: the scene is not left, so the matches must be hidden here; LV4checkCH1 hides
// them on later visits.
void Level04::LV4tikud_fnc() {
    inventory.pickUp(kMatches, kHeld, LV4item2);
    part("LV4tikud").visible = false;
}

// The water fills the glass once.
void Level04::sammLV4() {
    // The filled glass stays in the same slot, so the flag is what stops a second filling.
    if (!inventory.lit(kGlass) || LV4vesiKlaas) return;
    play(Fx::pouring);
    LV4vesiKlaas = true;
    // State 3 instead of the default use keeps the glass available: LV4tuli_fnc asks for exactly
    // this state.
    inventory.use(kGlass, kCombined);
    inventory.sparkleAt(kGlass);
}

// The lock opens to slot 3's item; any other tap only rattles it.
void Level04::LV4fr6_fnc() {
    if (!inventory.lit(kAshesItem)) {
        play(Fx::locked);
        return;
    }
    // From now on LV4fr5_fnc leads past the lock to LV4fr6.
    LV4lukkAvatud = true;
    inventory.use(kAshesItem);
    play(Fx::unlock);
    leave(Target::next());
}

void Level04::LV4fr7_fnc() {
    openPair(compartment_, {{!LV4valgustatud && !LV4item1, "LV4fr7"},
                            {LV4valgustatud && !LV4item1, "LV4fr8"},
                            {LV4valgustatud && LV4item1, "LV4fr9"}});
}

// The torch lights the compartment from either slot; lighting uses up both.
void Level04::LV4fr8_fnc() {
    if (!inventory.selected(kMatches, kCombined) && !inventory.selected(kStick, kCombined)) return;
    LV4valgustatud = true;
    play(Fx::torch);
    inventory.use(kMatches);
    inventory.use(kStick);
    leave(Target::next());
}

// No flag records the unlocked door: the next scene's only hotspot is its back button, which leads
// on to the door-open view.
void Level04::LV4fr11_fnc() {
    if (!inventory.lit(kKey)) return;
    play(Fx::keyPut);
    inventory.use(kKey);
    leave(Target::next());
}

// Rebuilds the fire from the flags: put out with the item still there shows frame 2, and with the
// item taken frame 3.
void Level04::LV4checkCH18() {
    if (!LV4kustutatud)
        game_.sound.playOn(myFXChanLV4, Fx::burning, kFireLoops);
    else
        clip("LV4tuli").gotoAndStop(LV4item3 ? kAshes : kAshesWithItem);
}

void Level04::stopFireLoop() {
    myFXChanLV4->stop();
}

// The filled glass puts the fire out; then the ashes give up slot 3's item, once.
void Level04::LV4tuli_fnc() {
    // The clip's frame serves as the state. With the filled glass selected, the first tap goes
    // from 1 to 2, the next takes the item and goes to 3, and further taps match neither branch.
    auto& fire = clip("LV4tuli");
    if (fire.currentFrame() == kBurning && inventory.selected(kGlass, kCombined)) {
        stopFireLoop();
        inventory.use(kGlass);
        // Must change together with the frame, because the next visit restores the frame from this
        // flag.
        LV4kustutatud = true;
        play(Fx::hots);
        fire.nextFrame();
    } else if (fire.currentFrame() == kAshesWithItem) {
        inventory.pickUp(kAshesItem, kHeld, LV4item3);
        fire.nextFrame();
    }
}

// The overlay's listeners belong to its buttons, not to the scene: hub view 1's teardown leaves
// them on, and they go with the buttons when the frame is left, since the buttons stand on that
// frame only. So nothing outlives the instance it was added to.
void Level04::soovituslik() {
    if (!game_.rateSoovitus) {
        addOverlayTap("continueGame", "continueGame_fnc", &Level04::continueGame_fnc);
        addOverlayTap("rateButton", "rateButton_fnc", &Level04::rateButton_fnc);
        return;
    }
    // Hub view 1 has been entered again after an answer, so the overlay has to be hidden anew.
    for (const char* path : kOverlay) part(path).visible = false;
    removeOverlayTap("continueGame", "continueGame_fnc");
    removeOverlayTap("rateButton", "rateButton_fnc");
}

void Level04::continueGame_fnc() {
    play(Fx::selectah);
    overlayAnswered();
}

void Level04::rateButton_fnc() {
    play(Fx::selectah);
    fw::CG::sys_star_handler();
    overlayAnswered();
}

// Both buttons end here, so either one counts as the answer. The flag lives on the game object,
// outside the level's flags, and resetFlags leaves it alone.
void Level04::overlayAnswered() {
    for (const char* path : kOverlay) part(path).visible = false;
    game_.rateSoovitus = true;
    removeOverlayTap("continueGame", "continueGame_fnc");
    removeOverlayTap("rateButton", "rateButton_fnc");
}

// The handler name and this level form the listener's key, so removeOverlayTap must be given the
// same name to find it.
void Level04::addOverlayTap(const char* path, const char* handler, void (Level04::*fn)()) {
    part(path).addEventListener(rt::events::MouseDown, rt::ListenerKey(handler, this),
                                [this, fn](rt::Event&) { (this->*fn)(); });
}

void Level04::removeOverlayTap(const char* path, const char* handler) {
    part(path).removeEventListener(rt::events::MouseDown, rt::ListenerKey(handler, this));
}

void Level04::setStartValues() {
    resetFlags();
    // The channel is not part of Level04Flags, so resetFlags does not renew it.
    myFXChanLV4 = rt::SoundChannel::silent();
}

void Level04::declareSceneUses(rt::InstanceUses& uses) {
    uses.require(frameOfScene(kDoorOpen), "LV4tikud");
    for (int hub : {kHub1, kHub2, kDoorOpen}) uses.require(frameOfScene(hub), "LV4tuli_big");
    for (const char* path : kOverlay) uses.require(frameOfScene(kHub1), path);
}

void Level04::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV4item1);
    GAME_MEMBER(r, LV4item2);
    GAME_MEMBER(r, LV4item3);
    GAME_MEMBER(r, LV4item4);
    GAME_MEMBER(r, LV4item5);
    GAME_MEMBER(r, LV4vesiKlaas);
    GAME_MEMBER(r, LV4kustutatud);
    GAME_MEMBER(r, LV4lukkAvatud);
    GAME_MEMBER(r, LV4valgustatud);
    // Reads the channel through the level at each call, so one replaced by setStartValues is
    // picked up; a channel without a sound name is reported as null.
    r.addComputed("myFXChanLV4", [this]() -> rt::Json {
        if (myFXChanLV4->soundName().empty()) return nullptr;
        return myFXChanLV4->soundName();
    });
}

}  // namespace game

/*
 * Builds the game's timeline and ties its frames to the code that runs on them. The framework
 * configuration is written from inside the base constructor; then the level units are made, the
 * members listed and the needed instances declared. Work that needs the stage waits for
 * addedToStage, which initialises fw::CG and binds the frame scripts. From then on the shell
 * frames call the timeline's own scripts and the level frames call setUpScene on their unit. The
 * tap helpers at the end are shared by the shell's screens.
 */
#include "game/game_timeline.h"

#include <algorithm>

#include "content/cg.h"
#include "game/levels/level01.h"
#include "game/levels/level02.h"
#include "game/levels/level03.h"
#include "game/levels/level04.h"
#include "game/levels/level05.h"
#include "game/levels/level06.h"
#include "game/levels/level07.h"
#include "game/levels/level08.h"
#include "game/levels/level09.h"
#include "game/levels/level10.h"
#include "game/levels/level11.h"
#include "game/levels/level12.h"
#include "game/timeline_layout.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/my_statistics.h"
#include "model/settings.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "utils/device_util.h"

namespace game {

// Numbers outside 1 to 11 fall to the default, so 12 gives Level12, but so would 0 or 13; callers
// must keep to the valid range.
std::unique_ptr<Level> GameTimeline::makeLevel(GameTimeline& game, int number) {
    switch (number) {
        case 1: return std::make_unique<Level01>(game);
        case 2: return std::make_unique<Level02>(game);
        case 3: return std::make_unique<Level03>(game);
        case 4: return std::make_unique<Level04>(game);
        case 5: return std::make_unique<Level05>(game);
        case 6: return std::make_unique<Level06>(game);
        case 7: return std::make_unique<Level07>(game);
        case 8: return std::make_unique<Level08>(game);
        case 9: return std::make_unique<Level09>(game);
        case 10: return std::make_unique<Level10>(game);
        case 11: return std::make_unique<Level11>(game);
        default: return std::make_unique<Level12>(game);
    }
}

// The constructor has finished before addChild runs, so the stage work normally comes through the
// AddedToStage listener that the constructor leaves behind.
std::shared_ptr<GameTimeline> GameTimeline::create(rt::Runtime& runtime, const LevelMaker& maker) {
    auto game = std::make_shared<GameTimeline>(runtime, maker);
    runtime.stage().addChild(game);
    return game;
}

// Runs while the fw::Root base is still being constructed, when no GameTimeline member exists yet.
// That is why it is static and gets the runtime as a parameter; self may have its address stored
// here, but its derived members must not be touched.
void GameTimeline::configure(rt::Runtime& runtime, fw::Root& self) {
    auto& c = fw::LibConsts;
    c.SHARED_OBJECT_NAME = std::string(kFrameworkStoreName);
    c.frameRate = 24;
    c.targetAppStore = std::string(fw::LibConstsRecord::TARGET_APP_STORE_GOOGLE);
    c.stage = &runtime.stage();
    c.root = &self;
    c.isIOS = fw::DeviceUtil::isIOS();
    c.statistics = std::make_shared<fw::MyStatistics>();
    c.statistics->initialize();
    c.WIDTH_DESIGN = 800;
    c.HEIGHT_DESIGN = 480;
    c.SCALE_Y_DEFAULT = 1;
    fw::GameURLs::PLAY_APP_ID = std::string(kPlayAppId);
    c.app_version = std::string(kAppVersion);
    c.APP_NAME_EN = "Vornet 2?";
    c.APP_NAME_CN = "Vornet 2";
    c.APP_NAME_TW = "Vornet 2";
    c.APP_NAME_RU = "Vornet 2?";
    c.APP_NAME_IT = "Vornet 2?";
    c.isLandscape = true;
    c.isDebug = false;
    c.SPLASH_TIME = 5000;
    // The analytics key is the deployment's, from the settings file.
    c.FLURRY_API_KEY_ANDROID = fw::settings().analyticsKeyAndroid;
    // Reads the isIOS flag set above, so it must stay after that assignment. Android gets low
    // quality on every device, iOS only on those that isLowAppleProduct reports; elsewhere the
    // stage quality is left alone.
    if ((c.isIOS && fw::DeviceUtil::isLowAppleProduct()) || fw::DeviceUtil::isAndroid())
        runtime.stage().quality = rt::StageQuality::Low;
}

// The framework's start-up runs the configuration first, before anything of it reads the record.
GameTimeline::GameTimeline(rt::Runtime& runtime, const LevelMaker& maker)
    : fw::Root([&runtime](fw::Root& self) { configure(runtime, self); }) {
    // Level n sits at index n - 1, as level() expects: level 1 at index 0. The units must exist
    // before the next two calls, which ask each of them for its members and instance uses.
    for (int n = 1; n <= ProgressStore::kLevels; ++n) levels_[static_cast<size_t>(n - 1)] = maker(*this, n);
    registerMembers();
    declareInstanceUses(runtime);
    play();
    // A timeline already on the stage does this work directly; otherwise the listener does it
    // later. Either way the frame scripts are bound after the constructor's other steps.
    if (onStage())
        addedToStage();
    else
        addEventListener(rt::events::AddedToStage, rt::ListenerKey("addedToStage", this),
                         [this](rt::Event& e) { addedToStage(&e); });
}

// s_stage is static and would outlive the game, so it is cleared here rather than left pointing at
// the stage.
GameTimeline::~GameTimeline() {
    s_stage = nullptr;
}

// The event is unused, which lets the constructor call this without one. The listener goes first,
// under the key it was added with, so that putting the game on the stage again does not repeat the
// set-up.
void GameTimeline::addedToStage(rt::Event*) {
    removeEventListener(rt::events::AddedToStage, rt::ListenerKey("addedToStage", this));
    rt::traceLine("GameTimeline added to stage");
    fw::CG::init(stage(), std::string(soName));
    s_stage = stage();
    bindFrameScripts();
}

// Scenes count from 1 and follow each other from the level's first frame: with a first frame of 10
// and three scenes, frames 10, 11 and 12 set up scenes 1, 2 and 3.
void GameTimeline::bindFrameScripts() {
    addFrameScript(kStartUpFrame, [this] { startUpScript(); });
    addFrameScript(kMainMenuFrame, [this] { mainMenuScript(); });
    addFrameScript(kLevelSelectFrame, [this] { levelSelectScript(); });
    addFrameScript(kEndScreenFrame, [this] { endScreenScript(); });
    for (auto& l : levels_) {
        const auto& frames = framesOfLevel(l->number());
        for (int scene = 1; scene <= frames.scenes; ++scene) {
            const int frame = frames.first + scene - 1;
            // A scriptless frame still uses up its scene number, so the scenes after it keep
            // theirs.
            if (std::find(kScriptlessFrames.begin(), kScriptlessFrames.end(), frame) != kScriptlessFrames.end())
                continue;
            // The raw pointer relies on levels_ keeping the same units after the constructor;
            // replacing one later would leave this script with a dangling pointer.
            addFrameScript(frame, [level = l.get(), scene] { level->setUpScene(scene); });
        }
    }
}

// Both ends of a level's range count, and so do its scriptless frames, since the test uses the
// frame range and not the bound scripts.
Level* GameTimeline::levelShown() {
    const int frame = currentFrame();
    for (auto& l : levels_) {
        const auto& frames = framesOfLevel(l->number());
        if (frame >= frames.first && frame <= frames.last()) return l.get();
    }
    return nullptr;
}

// A hook cannot be shown as a value, so it reads as the word "function" when set and as null when
// not. Progress, sound and levels add to the same registry, so their member names share one
// namespace.
void GameTimeline::registerMembers() {
    members_.addComputed("hetkePuhastus",
                         [this]() -> rt::Json { return hetkePuhastus ? rt::Json("function") : nullptr; });
    members_.addComputed("hetkeUninstall",
                         [this]() -> rt::Json { return hetkeUninstall ? rt::Json("function") : nullptr; });
    GAME_MEMBER(members_, i);
    GAME_MEMBER(members_, rateSoovitus);
    members_.addComputed("effektne", [this]() -> rt::Json { return effektne ? rt::Json(effektne->name()) : nullptr; });
    progress.registerMembers(members_);
    sound.registerMembers(members_);
    for (auto& l : levels_) l->registerMembers(members_);
}

void GameTimeline::declareInstanceUses(rt::Runtime& runtime) {
    auto& uses = runtime.instanceUses();
    uses.require(1, kFrameCount, "optionsBut");
    uses.require(1, kFrameCount, "valikud");
    // These are children of the options panel, so each is declared by its dotted path, such as
    // "valikud.howTo".
    for (const char* child : {"mySoundButton", "mySoundFX", "howTo", "boxOfHelp", "backster", "moreEsc", "goTo",
                              "levInside", "uusGoTo", "klose"})
        uses.require(1, kFrameCount, std::string("valikud.") + child);
    uses.require(kStartUpFrame, kLevelSelectFrame, "levels");
    for (int n = 1; n <= ProgressStore::kLevels; ++n) uses.require(kLevelSelectFrame, "levels.lv" + std::to_string(n));
    for (const char* name : {"playBut", "levButton", "optButton", "moreGamesBut", "sys_more", "sys_store", "sys_star"})
        uses.require(kMainMenuFrame, name);
    uses.require(kLevelSelectFrame, "backsButton");
    for (const char* name : {"backsButton3", "rateButtonEnd", "needToLink"}) uses.require(kEndScreenFrame, name);
    // The sparkle is instantiated at run time by Inventory::sparkleAt and does not stand on a
    // frame, so the symbol itself is required.
    uses.requireSymbol("siuh");
    for (auto& l : levels_) l->declareInstanceUses(uses);
}

// The listener's identity is the pair of name and timeline, not the handler, so two handlers on
// one target need different names.
void GameTimeline::addTap(rt::DisplayObject& target, const char* name, TapHandler handler) {
    target.addEventListener(rt::events::MouseDown, rt::ListenerKey(name, this),
                            [this, handler](rt::Event& e) { (this->*handler)(e); });
}

// The name must match the one given to addTap exactly, or the listener stays on the target.
void GameTimeline::removeTap(rt::DisplayObject& target, const char* name) {
    target.removeEventListener(rt::events::MouseDown, rt::ListenerKey(name, this));
}

}  // namespace game

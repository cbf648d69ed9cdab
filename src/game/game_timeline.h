#pragma once
// The game itself: the one timeline whose frames are every screen of the game (start-up, main
// menu, level select, the levels' scenes and the end screen) and whose members hold all game
// state. The shell's own work is split by topic: start-up (startup.cpp), the progress store
// (ProgressStore), the menus (menus.cpp), the options panel (options_panel.cpp) and the sound
// (GameSound, sound_switches.cpp). Each level is a unit of its own (levels/levelNN.h), reached
// through level(); every member is also listed by name in members().
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/root.h"
#include "game/game_sound.h"
#include "game/levels/level.h"
#include "game/member_registry.h"
#include "game/progress_store.h"

namespace rt {
class Event;
class Runtime;
class Stage;
}  // namespace rt

namespace game {

class GameTimeline : public fw::Root {
public:
    static constexpr std::string_view soName = ProgressStore::soName;
    static constexpr unsigned tl = ProgressStore::tl;
    // The framework's save store, named before the framework starts.
    static constexpr std::string_view kFrameworkStoreName = "Vornet2_pramo_so";
    static constexpr std::string_view kPlayAppId = "air.com.pramo.apps.Vornet2";
    static constexpr std::string_view kAppVersion = "1.0.0";

    // Set once the game is on the stage.
    static inline rt::Stage* s_stage = nullptr;

    // Makes level n's unit. The game's own maker gives the twelve levels; a test puts a level of
    // its own in the place of one.
    using LevelMaker = std::function<std::unique_ptr<Level>(GameTimeline&, int number)>;
    static std::unique_ptr<Level> makeLevel(GameTimeline& game, int number);

    // Makes the game as the root of the runtime's stage. The framework's settings must be loaded.
    static std::shared_ptr<GameTimeline> create(rt::Runtime& runtime, const LevelMaker& maker = makeLevel);

    explicit GameTimeline(rt::Runtime& runtime, const LevelMaker& maker = makeLevel);
    ~GameTimeline() override;

    // Once on the stage: the content gate and the frame scripts.
    void addedToStage(rt::Event* event = nullptr);

    // The teardown hook (the current scene's teardown) and the uninstall hook (the current
    // level's uninstall); none until a level sets them.
    std::function<void()> hetkePuhastus;
    std::function<void()> hetkeUninstall;
    // The level select's loop index.
    int i = 0;
    // Level 4's rate suggestion has been answered in this run.
    bool rateSoovitus = false;
    // The pick-up sparkle made last.
    std::shared_ptr<rt::MovieClip> effektne;

    ProgressStore progress;
    GameSound sound;

    Level& level(int number) { return *levels_.at(static_cast<size_t>(number - 1)); }
    // The level whose scenes the timeline shows, or null on the menus and the end screen.
    Level* levelShown();
    template <class L>
    L& levelUnit(int number) {
        return dynamic_cast<L&>(level(number));
    }
    MemberRegistry& members() { return members_; }

    // Hides the given objects on a simplified-Chinese device while isTesting() holds, and shows
    // them otherwise.
    static void cnhandler(std::initializer_list<rt::DisplayObject*> objects);
    static bool isTesting() { return ProgressStore::isTesting(); }

    // Frame scripts.
    void startUpScript();
    void mainMenuScript();
    void levelSelectScript();
    void endScreenScript();

    // Main menu and level select.
    void menuPlay(rt::Event& event);
    void leva(rt::Event& event);
    void more_fnc(rt::Event& event);
    void sysHandler(rt::Event& event);
    void menuBack(rt::Event& event);
    void moseDown(rt::Event& event);

    // End screen.
    void backs3_fnc(rt::Event& event);
    void endButton_fnc(rt::Event& event);
    void needTo_fnc(rt::Event& event);

    // Options panel.
    void menukas();
    void opp1(rt::Event& event);
    void showAdsFuntion();
    void opp(rt::Event& event);
    void oppt(rt::Event& event);
    void tagasi(rt::Event& event);
    void how(rt::Event& event);
    void tagasiHowTost(rt::Event& event);
    void backToHome(rt::Event& event);
    void backLevel(rt::Event& event);
    void moreMore(rt::Event& event);

    // Music and effect switches, and the ARM devices' activation rules.
    void toggleSound(rt::Event& event);
    void togFX(rt::Event& event);
    void handleActivate(rt::Event& event);
    void handleDeactivate(rt::Event& event);

    // The options panel's positions: open on screen, closed above it.
    static constexpr double kPanelOpenY = 284;
    static constexpr double kPanelClosedY = -160;

private:
    using TapHandler = void (GameTimeline::*)(rt::Event&);

    // Writes the framework's configuration; runs before the framework's own start-up.
    static void configure(rt::Runtime& runtime, fw::Root& self);
    void declareInstanceUses(rt::Runtime& runtime);
    void bindFrameScripts();
    void registerMembers();

    // A touch-down listener known by the handler's name, so adding it twice keeps one.
    void addTap(rt::DisplayObject& target, const char* name, TapHandler handler);
    void removeTap(rt::DisplayObject& target, const char* name);
    rt::DisplayObject& part(std::string_view path) { return get<rt::DisplayObject>(path); }
    rt::DisplayObject& panelPart(std::string_view child);

    void removeMainMenuListeners();
    void removeLevelSelectListeners();
    // Leaves the level shown through the panel, for the main menu or the level select.
    void leaveLevel(std::string_view label);
    // Both switches show on (frame 1, full alpha) or off (frame 2, half alpha).
    void showSwitch(std::string_view child, bool on);

    std::array<std::unique_ptr<Level>, ProgressStore::kLevels> levels_;
    MemberRegistry members_;
};

}  // namespace game

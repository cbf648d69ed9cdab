#pragma once
// One level of the game, reached from the timeline: its flags with their start values, its
// installed flag, its inventory bar and the scene machinery every level runs on. A level's flags
// are a plain struct of its own (LevelNNFlags) whose member initialisers are the start values; the
// level derives from it, so its code names each flag as the level's story does (`LV1kaalud`), and
// resetting the flags is assigning a fresh struct.
//
// A level unit gives its scene table (each scene's own set-up steps and teardown steps) and its
// handlers; this base runs the rest: the install guard, install and uninstall, the two hooks, the
// teardowns, the moves, the frame checkers and the exit.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/inventory.h"
#include "game/levels/route.h"
#include "game/levels/sounds.h"
#include "game/levels/toggle_pair.h"
#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"

namespace rt {
class Event;
class InstanceUses;
}  // namespace rt

namespace game {

class GameTimeline;
class MemberRegistry;

class Level {
public:
    Level(GameTimeline& game, int number);
    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    int number() const { return number_; }
    // "LV" and the number: the prefix of the level's member names.
    std::string prefix() const { return "LV" + std::to_string(number_); }

    // LVnkasInstallitud: true while the level is entered and set up.
    bool kasInstallitud = false;

    // Every flag back to its start value, as the level's install does on each entry.
    virtual void resetFlags() = 0;
    // The level's share of the start-up script; a level with a member that only the start-up
    // script sets adds it here.
    virtual void setStartValues() { resetFlags(); }

    // The script of scene k's frame, run each time the timeline shows it: on the level's first
    // frame the install guard; the teardown hook set to this scene's teardown; on the first frame
    // the uninstall hook set to the level's uninstall; then the scene's own steps.
    void setUpScene(int scene);

    // LVninstallitud: the install once per entry, however often the first frame is shown.
    void installitud();
    // LVninventoryScript: the unlock check, every flag to its start value, the five slot
    // handlers, a debug trace.
    void inventoryScript();
    // LVninventoryUninstall: the installed flag cleared and the slot handlers (and any other
    // listener that outlives its scene) taken off. The flags wait for the next install.
    void inventoryUninstall();
    // LVnpuhastusCHk: every listener scene k's set-up added, then the scene's own teardown steps.
    void puhastusCH(int scene);

    // The level exit handler: the full-screen ad request, `levComp`, the teardown and uninstall
    // hooks, the move to the next level's first frame (after level 12 the end screen), then after
    // levels 8 and 12 the in-game sequel promotion and after level 12 the share sheet.
    void levelExit();

    // The installed flag and every member of the level, by name.
    void registerMembers(MemberRegistry& registry);
    // The inventory bar over the level's frames and the instances its scenes use.
    void declareInstanceUses(rt::InstanceUses& uses);

protected:
    // A scene of the level's table whose set-up does more than add its hotspots: what its set-up
    // script does after the hooks (the scene restore, pop-up parts, mechanisms, its hotspots with
    // setUpHotspots, the frame checker, in the order the level gives) and what its teardown does
    // besides taking off the scene's listeners (saving a clip frame, stopping a loop).
    struct Scene {
        int number;
        std::function<void()> setUp;
        std::function<void()> teardown = {};
    };
    // The level's scene table, each scene at most once (else std::invalid_argument). A scene
    // without an entry only adds its hotspots.
    void defineScenes(std::vector<Scene> table);

    virtual void registerFlags(MemberRegistry& registry) = 0;
    // Puts every member of the level's flags struct back to its initialiser.
    template <class Flags>
    static void resetTo(Flags& flags) {
        flags = Flags{};
    }
    // The instances the level's scenes look up, on the frames where they do (the hotspots of
    // the table are declared already).
    virtual void declareSceneUses(rt::InstanceUses&) {}

    // One hotspot: its instance, the scenes that carry it with its handler's name on each, and
    // what the handler does, the same on all of them. A hotspot of one scene is written
    // {scene, path, handler, run}; one that stands on several (the hub views' go-buttons, the
    // close-ups' back button) {path, {{scene, handler}, ...}, run}.
    struct Hotspot {
        struct On {
            int scene;
            std::string handler;
        };
        Hotspot(int scene, std::string path, std::string handler, std::function<void()> run)
            : Hotspot(std::move(path), {{scene, std::move(handler)}}, std::move(run)) {}
        Hotspot(std::string path, std::vector<On> on, std::function<void()> run)
            : path(std::move(path)), on(std::move(on)), run(std::move(run)) {}

        std::string path;
        std::vector<On> on;
        std::function<void()> run;
    };
    // The level's hotspots, all scenes in one table: a scene's set-up adds its own with
    // setUpHotspots, and the start-up check learns each one's instance and frame. A hotspot named
    // twice on one scene, or on a scene the level does not have, is refused
    // (std::invalid_argument).
    void defineHotspots(std::vector<Hotspot> table);
    void setUpHotspots(int scene);
    // The frame of scene k of this level.
    int frameOfScene(int scene) const;

    // A touch-down listener of the current scene, known by the handler's name; the scene's
    // teardown takes it off.
    void tap(std::string_view path, const char* handler, std::function<void(rt::Event&)> fn);
    void tap(std::string_view path, const char* handler, std::function<void()> fn);
    // Any other stage listener of the current scene.
    void stageListener(std::string_view type, const char* name, std::function<void(rt::Event&)> fn);
    // A listener of an object that stands over all of the level's scenes (a pop-up of the
    // inventory bar); the level's uninstall takes it off.
    void levelTap(std::string_view path, const char* handler, std::function<void()> fn);

    // How a frame checker ends once its answer holds: its action runs the teardown and moves;
    // it takes itself off and the scene stays; or it sets its done flag and stays attached,
    // doing nothing more until the teardown takes it off.
    enum class Solved { Leaves, RemovesItself, StaysDone };
    struct FrameChecker {
        const char* name;
        mechanisms::Condition answer;
        mechanisms::Action act;
        Solved then = Solved::Leaves;
        // The level's done flag: while it is set the checker does nothing; it is set before act.
        bool* done = nullptr;
    };
    // Tested on every displayed frame while the scene is shown, the frame it is added on included.
    void frameChecker(FrameChecker checker);

    // A navigation handler: the first route that holds is taken (its sounds, the current scene's
    // teardown, the move); when none holds nothing happens and nothing sounds.
    void go(const Sounds& sounds, Routes routes);
    // A back button: `walkBak` and the hub view the flags pick.
    void back(Routes routes) { go(Fx::walkBak, routes); }
    // The current scene's teardown and the move, without a sound (after a pick-up or an item use).
    void leave(const Target& to);
    // The runs of the hotspots that need no handler of their own, for the hotspot table. walk: a
    // move without conditions (its sounds, the teardown, the move). take: an item pick-up that
    // moves on (the item into its slot with Inventory::pickUp, the teardown, the move, by default
    // to the next frame: the same place without the item).
    std::function<void()> walk(Sounds sounds, Target to);
    std::function<void()> take(int slot, int state, bool& itemFlag, Target to = Target::next(),
                               Fx sound = Fx::collectItem);
    // The two halves of `leave`, for handlers whose steps come in another order (the teardown
    // first, then an effect or a flag, then the move).
    void teardown();
    void move(const Target& to);
    // A toggle pair's opening hotspot: to the first open scene whose condition holds (the next
    // frame when there is one open scene).
    void openPair(const TogglePair& pair, Routes openScenes = {Target::next()});
    // Its closing hotspot: back to the closed scene (the previous frame from the first open scene,
    // its label from a later one).
    void closePair(const TogglePair& pair, const Target& closedScene = Target::previous());
    void play(const Sounds& sounds);
    // A control the scene's restore puts out of reach (a solved lock's dials): it and its
    // children take no taps until the scene is shown anew.
    void untappable(std::string_view path);

    // Instances of the current frame, looked up each time.
    rt::DisplayObject& part(std::string_view path);
    rt::MovieClip& clip(std::string_view path);

    // What the shared puzzle mechanisms are given: the scene's listeners and the effect sounds.
    SceneListeners& sceneListeners() { return sceneListeners_; }
    mechanisms::PlayEffect effects();

    GameTimeline& game_;

public:
    // The level's inventory bar and its slot rules (built from game_, so declared after it).
    Inventory inventory;

private:
    static const Route* firstHolding(Routes routes);
    const Scene* sceneEntry(int scene) const;
    int sceneCount() const;

    int number_;
    std::vector<Scene> scenes_;
    std::vector<Hotspot> hotspots_;
    SceneListeners sceneListeners_;
    SceneListeners levelListeners_;
};

}  // namespace game

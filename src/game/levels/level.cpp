/*
 * Runs a level as a cycle of scene set-up, handler and move over the game's timeline. setUpScene
 * arms the game's hooks and adds listeners; a handler that leaves calls the teardown hook, which
 * leads back to puhastusCH, and then moves the timeline. Listeners are kept in two sets by
 * lifetime: one is emptied at each scene teardown, the other at the uninstall. The scene and
 * hotspot tables are checked when they are defined and looked up by scene number afterwards, so
 * they must be in place before the first set-up.
 */
#include "game/levels/level.h"

#include <algorithm>
#include <stdexcept>

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

Level::Level(GameTimeline& game, int number)
    : game_(game),
      inventory({game, [&game](Fx fx, int loops) { game.sound.play(fx, loops); },
                 [&game](std::shared_ptr<rt::MovieClip> sparkle) { game.effektne = std::move(sparkle); }},
                number),
      number_(number) {}

Level::~Level() = default;

// The install comes first so that the scene's own steps see fresh flags on entry. The teardown
// hook is armed before those steps, so a step that leaves at once already tears down this scene
// and not the one before.
void Level::setUpScene(int scene) {
    if (scene == 1) installitud();
    game_.hetkePuhastus = [this, scene] { puhastusCH(scene); };
    if (scene == 1) game_.hetkeUninstall = [this] { inventoryUninstall(); };
    // Hotspots are added here only for a scene without an entry. An entry with just a teardown
    // gets none, and an entry's setUp has to call setUpHotspots itself.
    if (const Scene* entry = sceneEntry(scene)) {
        if (entry->setUp) entry->setUp();
    } else {
        setUpHotspots(scene);
    }
}

// Walking back to scene 1 within a level finds the flag still true, so progress and slot handlers
// are kept; after an uninstall the same call starts the level afresh.
void Level::installitud() {
    if (kasInstallitud) return;
    inventoryScript();
    kasInstallitud = true;
}

void Level::inventoryScript() {
    game_.progress.kontrolliCH(number_);
    resetFlags();
    // The handlers go into the level's set because the bar is used across scenes; in the scene set
    // the first teardown would take them off.
    inventory.addHandlers(levelListeners_, this);
    rt::traceLine(prefix() + "inventoryScript: level " + std::to_string(number_) + " installed");
}

void Level::inventoryUninstall() {
    kasInstallitud = false;
    levelListeners_.removeAll();
}

void Level::puhastusCH(int scene) {
    sceneListeners_.removeAll();
    const Scene* entry = sceneEntry(scene);
    if (entry && entry->teardown) entry->teardown();
}

int Level::sceneCount() const {
    return framesOfLevel(number_).scenes;
}

// The table is stored only after every entry has passed, so a refused one leaves the earlier table
// in place. With five scenes, numbers 1 to 5 pass while 0 and 6 throw.
void Level::defineScenes(std::vector<Scene> table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const int k = table[i].number;
        if (k < 1 || k > sceneCount())
            throw std::invalid_argument(prefix() + " has no scene " + std::to_string(k) + " to set up");
        for (size_t j = 0; j < i; ++j)
            if (table[j].number == k)
                throw std::invalid_argument(prefix() + " scene " + std::to_string(k) + " set up twice");
    }
    scenes_ = std::move(table);
}

// The pointer leads into scenes_ and is good only until defineScenes replaces the table.
const Level::Scene* Level::sceneEntry(int scene) const {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const Scene& s) { return s.number == scene; });
    return it == scenes_.end() ? nullptr : &*it;
}

void Level::registerMembers(MemberRegistry& registry) {
    registry.add(prefix() + "kasInstallitud", kasInstallitud);
    registerFlags(registry);
}

void Level::declareInstanceUses(rt::InstanceUses& uses) {
    const auto& frames = framesOfLevel(number_);
    inventory.declareUses(uses, frames.first, frames.last());
    for (const auto& h : hotspots_)
        for (const auto& on : h.on) uses.require(frameOfScene(on.scene), h.path);
    declareSceneUses(uses);
}

void Level::defineHotspots(std::vector<Hotspot> table) {
    struct Place {
        int scene;
        std::string_view path;
    };
    // The paths in seen are views of strings owned by table, so table must not be moved or changed
    // until the checks are over.
    std::vector<Place> seen;
    for (const auto& h : table)
        for (const auto& on : h.on) {
            if (on.scene < 1 || on.scene > sceneCount())
                throw std::invalid_argument(prefix() + " has no scene " + std::to_string(on.scene) + " for " +
                                            on.handler);
            // Scene and path must both match to be refused: one path may stand on scenes 2 and 3,
            // but not twice on scene 2.
            for (const Place& p : seen)
                if (p.scene == on.scene && p.path == h.path)
                    throw std::invalid_argument(prefix() + " scene " + std::to_string(on.scene) + " names " + h.path +
                                                " twice");
            seen.push_back({on.scene, h.path});
        }
    hotspots_ = std::move(table);
}

void Level::setUpHotspots(int scene) {
    for (const auto& h : hotspots_)
        for (const auto& on : h.on)
            if (on.scene == scene) tap(h.path, on.handler.c_str(), h.run);
}

// Scenes count from 1, so the first one adds nothing: with a first frame of 40, scene 3 is frame
// 40 + 3 - 1 = 42.
int Level::frameOfScene(int scene) const {
    return framesOfLevel(number_).first + scene - 1;
}

void Level::tap(std::string_view path, const char* handler, std::function<void(rt::Event&)> fn) {
    sceneListeners_.add(part(path), rt::events::MouseDown, rt::ListenerKey(handler, this), std::move(fn));
}

void Level::tap(std::string_view path, const char* handler, std::function<void()> fn) {
    tap(path, handler, [fn = std::move(fn)](rt::Event&) { fn(); });
}

// The stage is not tied to a scene, so the listener would go on firing in later scenes if the
// teardown did not remove it.
void Level::stageListener(std::string_view type, const char* name, std::function<void(rt::Event&)> fn) {
    sceneListeners_.add(rt::Runtime::current().stage(), type, rt::ListenerKey(name, this), std::move(fn));
}

void Level::levelTap(std::string_view path, const char* handler, std::function<void()> fn) {
    levelListeners_.add(part(path), rt::events::MouseDown, rt::ListenerKey(handler, this),
                        [fn = std::move(fn)](rt::Event&) { fn(); });
}

void Level::frameChecker(FrameChecker checker) {
    const rt::ListenerKey key(checker.name, this);
    sceneListeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, key,
                        [this, key, c = std::move(checker)](rt::Event&) {
                            // Without a done flag, a checker that stays attached acts again on
                            // each frame where its answer holds; a Leaves checker therefore relies
                            // on act to run the teardown.
                            if (c.done && *c.done) return;
                            if (!c.answer()) return;
                            if (c.done) *c.done = true;
                            if (c.then == Solved::RemovesItself)
                                sceneListeners_.remove(rt::Runtime::current().stage(), rt::events::EnterFrame, key);
                            c.act();
                        });
}

// Order decides between routes: if the second and third both hold, the second is taken, so
// narrower conditions belong before broader ones.
const Route* Level::firstHolding(Routes routes) {
    for (const Route& r : routes)
        if (r.when) return &r;
    return nullptr;
}

void Level::go(const Sounds& sounds, Routes routes) {
    const Route* route = firstHolding(routes);
    if (!route) return;
    play(sounds);
    leave(route->to);
}

void Level::openPair(const TogglePair& pair, Routes openScenes) {
    // The route is picked before the flag changes, so opening the pair cannot alter the choice,
    // and when no route holds the flag keeps its value.
    const Route* route = firstHolding(openScenes);
    if (!route) return;
    if (pair.openFlag) *pair.openFlag = true;
    play(pair.sound);
    leave(route->to);
}

void Level::closePair(const TogglePair& pair, const Target& closedScene) {
    if (pair.openFlag) *pair.openFlag = false;
    play(pair.sound);
    leave(closedScene);
}

// The teardown must precede the move: once the next scene is set up, the hook and the scene
// listeners belong to it, and a late teardown would strip the scene just shown.
void Level::leave(const Target& to) {
    teardown();
    move(to);
}

std::function<void()> Level::walk(Sounds sounds, Target to) {
    return [this, sounds = std::move(sounds), to = std::move(to)] { go(sounds, {to}); };
}

// itemFlag is held by reference until the tap, so it must outlive the handler. A member of the
// level's flags does, since resetTo assigns over the struct in place.
std::function<void()> Level::take(int slot, int state, bool& itemFlag, Target to, Fx sound) {
    return [this, slot, state, &itemFlag, to = std::move(to), sound] {
        inventory.pickUp(slot, state, itemFlag, sound);
        leave(to);
    };
}

// The hook is empty until a first scene has been set up, and calling an empty std::function would
// throw.
void Level::teardown() {
    if (game_.hetkePuhastus) game_.hetkePuhastus();
}

// Next and Previous count from the frame shown at the time of the call, so inserting a frame
// between two scenes changes where they lead; a label does not depend on that.
void Level::move(const Target& to) {
    switch (to.kind()) {
        case Target::Kind::Label: game_.gotoAndStop(to.label()); break;
        case Target::Kind::Next: game_.nextFrame(); break;
        case Target::Kind::Previous: game_.prevFrame(); break;
    }
}

void Level::play(const Sounds& sounds) {
    for (const Effect& e : sounds.list) game_.sound.play(e.fx, e.loops);
}

// Turning off the object alone leaves its children open to taps, so a container needs the second
// switch; other objects have no children to cover.
void Level::untappable(std::string_view path) {
    auto& object = part(path);
    object.mouseEnabled = false;
    if (auto* container = dynamic_cast<rt::Container*>(&object)) container->mouseChildren = false;
}

rt::DisplayObject& Level::part(std::string_view path) {
    return game_.get<rt::DisplayObject>(path);
}

rt::MovieClip& Level::clip(std::string_view path) {
    return game_.get<rt::MovieClip>(path);
}

mechanisms::PlayEffect Level::effects() {
    return [this](Fx fx) { game_.sound.play(fx); };
}

}  // namespace game

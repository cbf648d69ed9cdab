#include "game/levels/level.h"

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

void Level::setUpScene(int scene) {
    if (scene == 1) installitud();
    game_.hetkePuhastus = [this, scene] { puhastusCH(scene); };
    if (scene == 1) game_.hetkeUninstall = [this] { inventoryUninstall(); };
    const auto i = static_cast<size_t>(scene - 1);
    if (i < scenes_.size() && scenes_[i].setUp) scenes_[i].setUp();
}

void Level::installitud() {
    if (kasInstallitud) return;
    inventoryScript();
    kasInstallitud = true;
}

void Level::inventoryScript() {
    game_.progress.kontrolliCH(number_);
    resetFlags();
    inventory.addHandlers(levelListeners_, this);
    rt::traceLine(prefix() + "inventoryScript: level " + std::to_string(number_) + " installed");
}

void Level::inventoryUninstall() {
    kasInstallitud = false;
    levelListeners_.removeAll();
}

void Level::puhastusCH(int scene) {
    sceneListeners_.removeAll();
    const auto i = static_cast<size_t>(scene - 1);
    if (i < scenes_.size() && scenes_[i].teardown) scenes_[i].teardown();
}

void Level::registerMembers(MemberRegistry& registry) {
    registry.add(prefix() + "kasInstallitud", kasInstallitud);
    registerFlags(registry);
}

void Level::declareInstanceUses(rt::InstanceUses& uses) {
    const auto& frames = framesOfLevel(number_);
    inventory.declareUses(uses, frames.first, frames.last());
    for (const auto& h : hotspots_) uses.require(frameOfScene(h.scene), h.path);
    declareSceneUses(uses);
}

void Level::setUpHotspots(int scene) {
    for (const auto& h : hotspots_)
        if (h.scene == scene) tap(h.path, h.handler.c_str(), h.run);
}

int Level::frameOfScene(int scene) const {
    return framesOfLevel(number_).first + scene - 1;
}

void Level::tap(std::string_view path, const char* handler, std::function<void(rt::Event&)> fn) {
    sceneListeners_.add(part(path), rt::events::MouseDown, rt::ListenerKey(handler, this), std::move(fn));
}

void Level::tap(std::string_view path, const char* handler, std::function<void()> fn) {
    tap(path, handler, [fn = std::move(fn)](rt::Event&) { fn(); });
}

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
                            if (c.done && *c.done) return;
                            if (!c.answer()) return;
                            if (c.done) *c.done = true;
                            if (c.then == Solved::RemovesItself)
                                sceneListeners_.remove(rt::Runtime::current().stage(), rt::events::EnterFrame, key);
                            c.act();
                        });
}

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

void Level::leave(const Target& to) {
    teardown();
    move(to);
}

void Level::pickUpAndMoveOn(int slot, int state, bool& itemFlag) {
    inventory.pickUp(slot, state, itemFlag);
    leave(Target::next());
}

void Level::teardown() {
    if (game_.hetkePuhastus) game_.hetkePuhastus();
}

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

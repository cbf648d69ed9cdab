/*
 * Checks the record that SceneListeners keeps of the listeners it adds, so that a scene can take
 * them off together, by owner or singly. A listener is known by its object, event type and key,
 * and a key can carry an owner beside its name.
 */
#include "game/scene_listeners.h"

#include <gtest/gtest.h>

#include "runtime/fixture.h"

namespace game {
namespace {

class SceneListenersTest : public rt::testing::RuntimeTest {};

TEST_F(SceneListenersTest, RemoveAllTakesOffWhatWasAddedAndSkipsObjectsAlreadyDropped) {
    auto button = std::make_shared<rt::SimpleButton>();
    auto dropped = std::make_shared<rt::SimpleButton>();
    auto& stage = runtime->stage();
    SceneListeners scene;
    int calls = 0;
    scene.add(*button, rt::events::MouseDown, "tap", [&](rt::Event&) { ++calls; });
    // Same object, event and key as the line above, so this one is dropped; had it replaced or
    // joined the first, calls would reach 100 or more.
    scene.add(*button, rt::events::MouseDown, "tap", [&](rt::Event&) { calls += 100; });
    scene.add(*dropped, rt::events::MouseDown, "tap", [&](rt::Event&) {});
    scene.add(stage, rt::events::EnterFrame, "checker", [&](rt::Event&) {});
    EXPECT_EQ(scene.size(), 3u) << "adding the same listener again keeps one record";
    rt::Event e(rt::events::MouseDown);
    button->dispatchEvent(e);
    EXPECT_EQ(calls, 1) << "and one listener";

    // Lets go of the only reference, so the record outlives its object and removeAll must pass it
    // over.
    dropped.reset();
    scene.removeAll();
    EXPECT_EQ(scene.size(), 0u);
    EXPECT_FALSE(button->hasEventListener(rt::events::MouseDown));
    EXPECT_FALSE(stage.hasEventListener(rt::events::EnterFrame));
}

TEST_F(SceneListenersTest, OneOwnersListenersOrOneListenerCanBeTakenOffAlone) {
    auto& stage = runtime->stage();
    SceneListeners scene;
    // Only their addresses matter here, as two distinct owners.
    int mine = 0, theirs = 0;
    scene.add(stage, rt::events::EnterFrame, {"checker", &mine}, [](rt::Event&) {});
    scene.add(stage, rt::events::MouseDown, {"press", &mine}, [](rt::Event&) {});
    scene.add(stage, rt::events::EnterFrame, {"checker", &theirs}, [](rt::Event&) {});

    // The checker of mine has the same name on the same stage and must survive, which leaves two
    // records.
    scene.remove(stage, rt::events::EnterFrame, {"checker", &theirs});
    EXPECT_FALSE(stage.hasListener(rt::events::EnterFrame, {"checker", &theirs}));
    EXPECT_EQ(scene.size(), 2u);
    scene.removeOwnedBy(&mine);
    EXPECT_EQ(scene.size(), 0u);
    EXPECT_FALSE(stage.hasEventListener(rt::events::EnterFrame));
    EXPECT_FALSE(stage.hasEventListener(rt::events::MouseDown));
}

}  // namespace
}  // namespace game

/*
 * Exercises the process-wide event bus and the shared settings record that reports through it.
 * Listeners are added under an event type with a key and run inside dispatchEvent(), so the tests
 * can check results on the next line. Setting the manifest flag sends a ZelvEvent with the new
 * value, and restart() brings both bus and record back to their initial state.
 */
#include "events/dispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "events/zelv_event.h"
#include "model/framework_fixture.h"
#include "model/lib_consts.h"

namespace fw {
namespace {

using DispatcherTest = testing::FrameworkTest;

TEST_F(DispatcherTest, ListenersRunAtOnceInTheOrderTheyWereAdded) {
    std::vector<std::string> ran;
    // Key "b" is added before "a", so the expected order tells adding order from sorting by key.
    Dispatcher::eventDispatcher.addEventListener("yesShare", {"b"},
                                                 [&](rt::Event&) { ran.push_back("b"); });
    Dispatcher::eventDispatcher.addEventListener("yesShare", {"a"},
                                                 [&](rt::Event&) { ran.push_back("a"); });
    Dispatcher::eventDispatcher.addEventListener("other", {"c"},
                                                 [&](rt::Event&) { ran.push_back("c"); });
    rt::Event e("yesShare");
    Dispatcher::eventDispatcher.dispatchEvent(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));

    // An event without listeners passes quietly, and one built from its type alone carries no
    // params.
    ZelvEvent nobody(ZelvEvent::SHARE_COMPLETE);
    Dispatcher::eventDispatcher.dispatchEvent(nobody);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_FALSE(nobody.params.has_value());
    EXPECT_FALSE(nobody.bubbles());
    EXPECT_FALSE(nobody.cancelable());
}

TEST_F(DispatcherTest, EverySetOfTheManifestFlagAnnouncesTheNewValue) {
    std::vector<bool> seen;
    Dispatcher::eventDispatcher.addEventListener(
        ZelvEvent::LOAD_MANIFEST_AD_OK, {"test"}, [&](rt::Event& e) {
            // Both casts throw on a mismatch, so the event must be a ZelvEvent holding exactly a
            // bool.
            seen.push_back(std::any_cast<bool>(dynamic_cast<ZelvEvent&>(e).params));
        });
    LibConsts.setIsLoadMinifestOk(false);
    LibConsts.setIsLoadMinifestOk(true);
    // The same value again still sends an event, hence three entries for two distinct values.
    LibConsts.setIsLoadMinifestOk(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(LibConsts.isLoadMinifestOk());
}

TEST_F(DispatcherTest, AFreshApplicationStartsWithAnEmptyBusAndInitialRecord) {
    Dispatcher::eventDispatcher.addEventListener("yesShare", {"x"}, [](rt::Event&) {});
    // These fields can be written despite their constant-like names; each gets a value other than
    // its initial one, so that a missed reset shows.
    LibConsts.SPLASH_TIME = 5000;
    LibConsts.targetAppStore = "china";
    LibConsts.setIsLoadMinifestOk(true);
    restart();
    EXPECT_FALSE(Dispatcher::eventDispatcher.hasEventListener("yesShare"));
    EXPECT_EQ(LibConsts.SPLASH_TIME, 3500);
    EXPECT_EQ(LibConsts.targetAppStore, LibConsts.TARGET_APP_STORE_GOOGLE);
    EXPECT_FALSE(LibConsts.isLoadMinifestOk());
    EXPECT_EQ(LibConsts.WIDTH_DESIGN, 640);
    EXPECT_EQ(LibConsts.frameRate, 30);
    EXPECT_TRUE(LibConsts.isActvated);
    EXPECT_EQ(LibConsts.manifest, nullptr);
}

}  // namespace
}  // namespace fw

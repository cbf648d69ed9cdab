/*
 * Splits the analytics start into a set-up that runs once, guarded by a flag held as a runtime
 * service, and a session start with its event, which happen on each call.
 */
#include "model/game_flurry.h"

#include "model/lib_consts.h"
#include "model/my_flurry.h"
#include "runtime/runtime.h"

namespace fw {
namespace {

// Memory only: each run sets the session up again.
struct FlurrySetUp {
    bool done = false;
};

}  // namespace

void GameFlurry::startSession() {
    rt::Runtime& runtime = rt::Runtime::current();
    MyFlurry& flurry = MyFlurry::getInstance();
    if (!runtime.service<FlurrySetUp>().done) {
        // Set before the calls below, so isInitialized already answers true while they run.
        runtime.service<FlurrySetUp>().done = true;
        flurry.initialize();
        flurry.setAppVersion(LibConsts.app_version);
        flurry.setEventLoggingEnabled(true);
        flurry.setSessionContinueSeconds(100);
    }
    flurry.startSession(LibConsts.isIOS ? LibConsts.FLURRY_API_KEY_IOS : LibConsts.FLURRY_API_KEY_ANDROID);
    const rt::DeviceFacts& device = runtime.device();
    flurry.logEvent("Game started", {{"width", device.screenWidth}, {"height", device.screenHeight}});
}

bool GameFlurry::isInitialized() {
    return rt::Runtime::current().service<FlurrySetUp>().done;
}

}  // namespace fw

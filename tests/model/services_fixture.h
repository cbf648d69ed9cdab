#pragma once
// The framework's services as the game starts them: a simulated device of a chosen platform and
// UI language, the configuration record filled as the game fills it, the saved counters loaded
// and the built-in ad manifest in force. Links, shares and dialogs are read from the runtime.
#include <memory>
#include <string>

#include "model/ad_manifest.h"
#include "model/framework_fixture.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/my_statistics.h"
#include "model/phisic_constants.h"
#include "platform/headless/device_setup.h"
#include "runtime/dialogs.h"
#include "runtime/links.h"
#include "utils/mobile.h"

namespace fw::testing {

inline constexpr char kPlayAppId[] = "air.com.pramo.apps.Vornet2";

class ServicesTest : public FrameworkTest {
protected:
    std::string os = "android";
    std::string lang = "en";

    void SetUp() override {
        FrameworkTest::SetUp();
        startApp();
    }

    rt::RuntimeOptions options() override {
        auto o = FrameworkTest::options();
        o.os = os;
        o.lang = lang;
        return o;
    }

    // A fresh run on a device of this platform and language.
    void startOn(std::string platform, std::string language) {
        os = std::move(platform);
        lang = std::move(language);
        restart();
        startApp();
    }

    void startApp() {
        headless::setUpSimulatedDevice(*runtime);
        LibConsts.stage = &runtime->stage();
        LibConsts.SHARED_OBJECT_NAME = "framework-test";
        LibConsts.APP_NAME_EN = LibConsts.APP_NAME_RU = LibConsts.APP_NAME_IT = "Vornet 2?";
        LibConsts.APP_NAME_CN = LibConsts.APP_NAME_TW = "Vornet 2";
        LibConsts.isIOS = Mobile::isIOS();
        LibConsts.FLURRY_API_KEY_ANDROID = settings().analyticsKeyAndroid;
        LibConsts.statistics = std::make_shared<MyStatistics>();
        LibConsts.statistics->initialize();
        LibConsts.manifest = std::make_shared<AdManifest>();
        GameURLs::PLAY_APP_ID = kPlayAppId;
    }

    AdManifest& manifest() { return *LibConsts.manifest; }
    rt::LinkOpener& links() { return runtime->service<rt::LinkOpener>(); }
    rt::Dialogs& dialogs() { return runtime->service<rt::Dialogs>(); }
    // The address of the last link opened, or "" when none was.
    std::string lastLink() {
        const rt::OpenedLink* l = links().last();
        return l && l->kind == rt::OpenedLink::Kind::Link ? l->url : "";
    }
    size_t opened() { return links().history().size(); }
};

}  // namespace fw::testing

// The play-script commands of the ad layer, run against a headless application.
#include "ane/admob.h"
#include "ane/adcolony.h"
#include "ane/network_info.h"
#include "ane/simulated_device.h"
#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/script.h"

namespace adtest {
namespace {

// Parses single script lines and runs them against a headless application started afresh for each
// test, while the test body calls the ad clients directly to bring about the state a command
// needs. Each line goes through run, which gives back nothing on success or an error text; ok
// demands the first and fails looks for a fragment of the second. SetUp has to come first, because
// run dereferences host.
class AdCommandsTest : public ::testing::Test {
protected:
    rt::testing::TempFolder folder;
    std::unique_ptr<headless::AppHost> host;

    void SetUp() override {
        headless::registerAllCommands();
        rt::RuntimeOptions o;
        o.dataDir = folder.path / "data";
        o.assetDir = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets";
        host = std::make_unique<headless::AppHost>(o, headless::makeTimelineRoot);
        auto err = host->start();
        ASSERT_FALSE(err) << *err;
    }

    headless::CommandResult run(const std::string& line) {
        std::optional<headless::Command> c;
        if (auto err = headless::parseLine(line, 7, c)) return err;
        return headless::runCommand(*host, *c);
    }
    void ok(const std::string& line) {
        auto err = run(line);
        EXPECT_FALSE(err) << line << ": " << *err;
    }
    void fails(const std::string& line, const std::string& text) {
        auto err = run(line);
        // The assertion guards the dereference of err below; it leaves only this helper, and the
        // test carries on with its next line.
        ASSERT_TRUE(err) << line << " should fail";
        EXPECT_NE(err->find(text), std::string::npos) << *err;
    }
};

TEST_F(AdCommandsTest, ScriptedLoadsAndClosesAndTheLastAdShown) {
    ok("ad mode scripted");
    auto admob = ane::Admob::getInstance();
    admob->setInterstitialKeys("unit");
    admob->cacheInterstitial();
    // In scripted mode time alone finishes no load: after five seconds the request is still
    // pending, which is why the later "ad load admob ok" succeeds.
    ok("wait 5000");
    fails("expect ad interstitial admob", "no ad has been shown");
    ok("ad load admob ok");
    fails("ad load admob ok", "no load of admob is pending");
    ok("wait 50");
    ASSERT_TRUE(admob->isInterstitialReady());
    admob->showInterstitial();
    ok("expect ad interstitial admob");
    fails("expect ad banner admob", "line 7: expected ad banner from admob, found interstitial from admob");
    ok("ad close");
    fails("ad close", "no ad is shown");
}

TEST_F(AdCommandsTest, WifiAndVideoFinish) {
    ok("wifi off");
    EXPECT_FALSE(ane::NetworkInfo::getInstance()->isWifiConnected());
    ok("wifi on");
    EXPECT_TRUE(ane::NetworkInfo::getInstance()->isWifiConnected());

    ane::AdColony video;
    std::vector<std::string> codes;
    video.addEventListener(rt::events::Status, {"test"}, [&](rt::Event& e) { codes.push_back(e.code); });
    ok("ad mode scripted");
    video.configure("1.0.0", "app", "zone");
    fails("video finish true", "no video is playing");
    ok("ad load adcolony ok");
    video.showVideo("zone");
    ok("expect ad video adcolony");
    ok("video finish true");
    // Status events reach the listener in a later frame, so frames must pass before the codes are
    // compared.
    ok("wait 50");
    EXPECT_EQ(codes, (std::vector<std::string>{"AdAvailabilityChange|true|zone", "AdStarted", "AdFinished|true"}));
}

TEST_F(AdCommandsTest, BadWordsAreReported) {
    fails("ad mode fast", "scripted or auto");
    fails("ad load admob maybe", "ok or fail");
    fails("ad load yahoo ok", "no ad network \"yahoo\"");
    fails("video finish maybe", "true or false");
    fails("wifi maybe", "on or off");
    // The two arguments are the network and the outcome, and the outcome is left out here.
    fails("ad load admob", "takes 2 arguments");
}

}  // namespace
}  // namespace adtest

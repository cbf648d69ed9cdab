#pragma once
// A fresh application with the simulated ad networks in scripted mode and the ad manifest as the
// current record: the managers are started as the manifest loader starts them, and the test
// plays the networks' side (loads arriving or failing, ads closed) frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_ios_util.h"
#include "ads/ad_ios_util_video.h"
#include "model/ad_manifest.h"
#include "model/framework_fixture.h"
#include "model/lib_consts.h"
#include "platform/headless/sim/adcolony_network.h"
#include "platform/headless/sim/banner_network.h"
#include "platform/headless/sim/chartboost_network.h"
#include "platform/headless/sim/simulated_ads.h"
#include "runtime/log.h"

namespace adstest {

using headless::sim::AdKind;
using headless::sim::AdState;
using Strings = std::vector<std::string>;

class AdTest : public fw::testing::FrameworkTest {
protected:
    headless::sim::SimulatedAds* ads = nullptr;
    std::unique_ptr<rt::LogCapture> log;

    void SetUp() override {
        FrameworkTest::SetUp();
        ads = &headless::sim::SimulatedAds::install(*runtime);
        ads->setMode(headless::sim::AdMode::Scripted);
        log = std::make_unique<rt::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        FrameworkTest::TearDown();
    }

    // The built-in manifest, made the current record.
    std::shared_ptr<fw::AdManifest> useManifest(std::shared_ptr<fw::AdManifest> m = nullptr) {
        if (!m) m = std::make_shared<fw::AdManifest>();
        fw::LibConsts.manifest = m;
        return m;
    }
    // What the manifest loader does once its request has ended.
    void startManagers(const std::shared_ptr<fw::AdManifest>& m) {
        main().enable = m->ad_enable_all;
        if (!m->ad_enable_all) return;
        main().init(m);
        video().init(m);
        main().setBannerAligh(8);
    }

    static ads::AdIosUtil& main() { return ads::AdIosUtil::getInstance(); }
    static ads::AdIosUtil_video& video() { return ads::AdIosUtil_video::getInstance(); }

    // Runs frames until the networks' reports, and the reports they cause, are delivered.
    void frame() {
        for (int i = 0; i < 4; ++i) runtime->runFrame();
    }
    headless::sim::SimulatedNetwork& net(std::string_view name) { return *ads->network(name); }
    // The pending interstitial load of the network arrives (or fails), delivered at once.
    void arrive(std::string_view name, bool ok = true) {
        ASSERT_TRUE(net(name).finishLoad(AdKind::Interstitial, ok)) << name << " had no load pending";
        frame();
    }
    // The player closes the network's interstitial.
    void closeAd(std::string_view name) {
        ASSERT_TRUE(net(name).close(AdKind::Interstitial)) << name << " showed nothing";
        frame();
    }
    // A level exit's request, delivered.
    void request() {
        main().showInterstitialAd();
        frame();
    }

    static Strings names(const ads::AdManager::AdList& list) {
        Strings out;
        for (const auto& a : list) out.push_back(a->name());
        return out;
    }
    // The network whose interstitial is on the screen, or "".
    std::string showing() const {
        for (const auto& n : ads->networks())
            if (n->state(AdKind::Interstitial) == AdState::Showing) return n->name();
        return "";
    }
    size_t count(std::string_view needle) const {
        size_t n = 0;
        for (const auto& line : log->lines()) n += line.find(needle) != std::string::npos;
        return n;
    }
    // The networks with an interstitial load pending.
    Strings loading() const {
        Strings out;
        for (const auto& n : ads->networks())
            if (n->state(AdKind::Interstitial) == AdState::Loading) out.push_back(n->name());
        return out;
    }
    size_t calls(std::string_view network, std::string_view function) {
        size_t n = 0;
        for (const auto& c : net(network).callNames()) n += c == function;
        return n;
    }
};

}  // namespace adstest

/*
 * Holds the five simulated networks of a runtime and stands between them and whatever displays
 * their ads. Calls reach a network through the extensions that install registers; the network
 * reports back with adShown and adClosed, which keep the list of full-screen ads and pass the
 * event to the display. Closing runs the other way: closeAd finds the network by name, and the
 * list shrinks when that network reports adClosed.
 */
#include "platform/headless/sim/simulated_ads.h"

#include <algorithm>

#include "platform/headless/sim/adcolony_network.h"
#include "platform/headless/sim/baidu_network.h"
#include "platform/headless/sim/banner_network.h"
#include "platform/headless/sim/chartboost_network.h"
#include "platform/headless/sim/network_info_library.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace headless::sim {

SimulatedAds::SimulatedAds()
    : admob_(std::make_shared<BannerNetwork>(*this, BannerNetwork::admobProtocol())),
      inmobi_(std::make_shared<BannerNetwork>(*this, BannerNetwork::inmobiProtocol())),
      chartboost_(std::make_shared<ChartboostNetwork>(*this)),
      baidu_(std::make_shared<BaiduNetwork>(*this)),
      adcolony_(std::make_shared<AdColonyNetwork>(*this)),
      networks_{admob_, inmobi_, chartboost_, baidu_, adcolony_} {}

SimulatedAds::~SimulatedAds() = default;

SimulatedAds& SimulatedAds::install(rt::Runtime& runtime) {
    auto& ads = runtime.service<SimulatedAds>();
    for (const auto& net : ads.networks_) {
        // A network refers to its SimulatedAds by plain reference, so the extension registry must
        // not keep it alive longer. Once the network is gone, lock() gives null.
        std::weak_ptr<SimulatedNetwork> weak = net;
        runtime.extensions().add(net->extensionId(), [weak](const std::string&) { return weak.lock(); });
    }
    auto info = std::make_shared<NetworkInfoLibrary>();
    runtime.extensions().add(NetworkInfoLibrary::kExtensionId, [info](const std::string&) { return info; });
    return ads;
}

void SimulatedAds::setMode(AdMode mode) {
    // Stored before the loop, because applyMode reads the mode back through the owner to decide
    // whether to set timers.
    mode_ = mode;
    for (const auto& net : networks_) net->applyMode();
}

SimulatedNetwork* SimulatedAds::network(std::string_view name) const {
    for (const auto& net : networks_)
        if (net->name() == name) return net.get();
    return nullptr;
}

std::vector<std::string> SimulatedAds::violations() const {
    std::vector<std::string> all;
    for (const auto& net : networks_)
        for (const auto& v : net->violations()) all.push_back(net->name() + ": " + v);
    return all;
}

bool SimulatedAds::closeAd(const ShownAd& ad) {
    auto* net = network(ad.network);
    return net && net->close(ad.kind);
}

bool SimulatedAds::closeNewestFullScreen() {
    if (fullScreen_.empty()) return false;
    // The argument refers into fullScreen_, which adClosed shrinks during this very call; closeAd
    // reads the name and kind before that and nothing after.
    return closeAd(fullScreen_.back());
}

const ShownAd* SimulatedAds::bannerAt(rt::Point p, double stageWidth, double stageHeight) const {
    for (const auto& net : networks_)
        if (const auto& b = net->shown(AdKind::Banner); b && bannerBox(*b, stageWidth, stageHeight).contains(p))
            return &*b;
    return nullptr;
}

// Timers are set anew because the display's playerCloses decides whether full-screen ads close by
// themselves. The display is not owned: it must pass null here before it goes.
void SimulatedAds::setDisplay(AdDisplay* display) {
    display_ = display;
    for (const auto& net : networks_) net->applyMode();
}

void SimulatedAds::adShown(const ShownAd& ad) {
    lastShown_ = ad;
    // Added before the display hears of it, so that the display already finds the new ad at the
    // back.
    if (ad.fullScreen()) fullScreen_.push_back(ad);
    rt::traceEffect("ad", "shown " + std::string(kindName(ad.kind)) + " " + ad.network);
    if (display_) display_->adShown(ad);
}

void SimulatedAds::adClosed(const ShownAd& ad) {
    // A network has one slot per kind, so kind and network together identify an ad.
    auto same = [&](const ShownAd& a) { return a.kind == ad.kind && a.network == ad.network; };
    fullScreen_.erase(std::remove_if(fullScreen_.begin(), fullScreen_.end(), same), fullScreen_.end());
    rt::traceEffect("ad", "closed " + std::string(kindName(ad.kind)) + " " + ad.network);
    if (display_) display_->adClosed(ad);
}

}  // namespace headless::sim

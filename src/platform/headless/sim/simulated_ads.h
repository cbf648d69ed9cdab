#pragma once
// The simulated ad side of the headless device, one per runtime: the networks behind the
// extension ids, how they answer (scripted or automatic), which ads are on the screen, the
// last ad shown, and the display hook of a window.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/sim/ad_state.h"
#include "platform/headless/sim/simulated_network.h"

namespace rt {
class Runtime;
}

namespace headless::sim {

class BannerNetwork;
class ChartboostNetwork;
class BaiduNetwork;
class AdColonyNetwork;

class SimulatedAds {
public:
    // Automatic mode: how long a load takes, and how long a full-screen ad stays up headless.
    static constexpr double kLoadDelayMs = 500;
    static constexpr double kAutoCloseMs = 3000;

    SimulatedAds();
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    // Makes the runtime's SimulatedAds and registers its libraries (and the network-information
    // one) by extension id.
    static SimulatedAds& install(rt::Runtime& runtime);

    AdMode mode() const { return mode_; }
    void setMode(AdMode mode);

    // By network name: "admob", "inmobi", "chartboost", "baidu", "adcolony"; null for others.
    SimulatedNetwork* network(std::string_view name) const;
    const std::vector<std::shared_ptr<SimulatedNetwork>>& networks() const { return networks_; }
    BannerNetwork& admob() const { return *admob_; }
    BannerNetwork& inmobi() const { return *inmobi_; }
    ChartboostNetwork& chartboost() const { return *chartboost_; }
    BaiduNetwork& baidu() const { return *baidu_; }
    AdColonyNetwork& adcolony() const { return *adcolony_; }
    // Every violation of every network, each prefixed with its network's name.
    std::vector<std::string> violations() const;

    const std::optional<ShownAd>& lastShown() const { return lastShown_; }
    // The full-screen ads now on the screen, oldest first.
    const std::vector<ShownAd>& fullScreenShown() const { return fullScreen_; }
    // The player closes a shown ad (a video so closed is not watched to the end); false when
    // it is no longer shown.
    bool closeAd(const ShownAd& ad);
    // Closes the newest full-screen ad; false when none is shown.
    bool closeNewestFullScreen();
    // The banner shown at stage point p on a stage of this size, if any.
    const ShownAd* bannerAt(rt::Point p, double stageWidth, double stageHeight) const;

    void setDisplay(AdDisplay* display);
    AdDisplay* display() const { return display_; }

    // Reports of the networks.
    void adShown(const ShownAd& ad);
    void adClosed(const ShownAd& ad);

private:
    AdMode mode_ = AdMode::Automatic;
    std::shared_ptr<BannerNetwork> admob_;
    std::shared_ptr<BannerNetwork> inmobi_;
    std::shared_ptr<ChartboostNetwork> chartboost_;
    std::shared_ptr<BaiduNetwork> baidu_;
    std::shared_ptr<AdColonyNetwork> adcolony_;
    std::vector<std::shared_ptr<SimulatedNetwork>> networks_;
    std::optional<ShownAd> lastShown_;
    std::vector<ShownAd> fullScreen_;
    AdDisplay* display_ = nullptr;
};

}  // namespace headless::sim

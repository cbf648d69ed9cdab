#pragma once
// The AdColony video adapter: shows a video when asked (hiding the main banner meanwhile), turns
// the extension's status reports into four plain events on a class-wide source, can switch
// itself off off Wi-Fi, and at its show limit announces the end of all plays and releases the
// extension some time later.
#include <memory>
#include <string>
#include <string_view>

#include "ads/network_adapter.h"
#include "runtime/event.h"

namespace ane {
class AdColony;
}

namespace ads {

class AdAdcolony final : public NetworkAdapter {
public:
    static constexpr std::string_view INTERSTITIAL_CACHE_READY = "INTERSTITIAL_CACHE_READY";
    static constexpr std::string_view INTERSTITIAL_PLAY_START = "INTERSTITIAL_PLAY_START";
    static constexpr std::string_view INTERSTITIAL_PLAY_FINISHED = "INTERSTITIAL_PLAY_FINISHED";
    static constexpr std::string_view FINISH_ALL_PLAYABLE_TIMES = "FINISH_ALL_PLAYABLE_TIMES";
    // How long after its disposal the adapter still hears the extension.
    static constexpr int RELEASE_DELAY_MS = 10000;

    // The one source of the four events for the run, there before any adapter is built.
    static rt::EventDispatcher& eventDispatcher();

    explicit AdAdcolony(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;
    void showInterstitial_wrap_native() override;
    void cancelInterstitial();

    const std::string& app_id() const { return app_id_; }
    const std::string& zone_id() const { return zone_id_; }

protected:
    bool networkInterstitialReady() override;
    void networkCacheInterstitial() override {}
    void networkShowInterstitial() override;
    void showFirstArrival() override;
    bool leavesAfterFailures() const override { return false; }
    void _init() override;
    void _dispose() override;
    void _showInterstitial() override;

private:
    // The extension object, made again if used after its release.
    ane::AdColony& extension();
    void onStatus(rt::Event& status);
    void release();
    void announce(std::string_view type);

    std::shared_ptr<ane::AdColony> extension_;
    std::string app_id_;
    std::string zone_id_;
};

}  // namespace ads

#pragma once
// The design both ad managers share: one adapter per network named in the manifest, a banner
// list picked by weight, and an interstitial rotation over slots with request limits. The main
// manager and the video manager differ in the networks they build and in a few rules, which
// each gives by overriding. Every operation runs synchronously; an adapter may be dropped from
// a list in the middle of any of them, so lists are walked on copies and adapters are kept for
// the whole run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_base.h"
#include "ads/tag_log.h"

namespace fw {
class AdManifest;
}

namespace ads {

class AdManager {
public:
    using AdList = std::vector<std::shared_ptr<AdBase>>;

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;
    virtual ~AdManager();

    // Every show, hide and cache operation does nothing while it is false.
    bool enable = false;

    // Builds the networks and the lists anew from the manifest.
    void init(std::shared_ptr<fw::AdManifest> manifest);
    void updateManifest();
    void setBannerAligh(int align);
    void showBannerAd(bool small = false);
    void showBannerAbsolute(double x, double y, bool small = false);
    void hiddenBannerAd();
    // Drops the adapter from the rotation; false when it is not listed.
    bool disposeInterstitialAdPlatform(AdBase& adapter);
    AdBase* getAdPlatformByName(std::string_view name) const;
    bool onlyThisOneLeft(const AdBase& adapter) const;
    void cacheAllInterstitial();

    void showInterstitialAd();
    void showGameStartInterstitial();
    void showInterstitialByAdType(std::string_view name);
    // The options button's request: a named (or the manifest's) network when n is a multiple of
    // the manifest's frequency.
    bool showInterstitialByAdTypeAndFailTimes(int n, std::optional<std::string> name = std::nullopt);
    bool showInterstitialAdByWinTimes(int n);
    void increaseRation();
    void cacheNextInterstitialAd();
    AdBase* getInterstitialRationAt(int slot) const;
    AdBase* chooseInterstitialAvariableAd(int slot);

    // Observation of the manager's state.
    bool listsExist() const { return listsExist_; }
    const AdList& adBannerList() const { return adBannerList_; }
    const AdList& adInterstitialList() const { return adInterstitialList_; }
    const AdList& adList() const { return adList_; }
    AdBase* curBanner() const { return curBanner_.get(); }
    int curRation() const { return curRation_; }
    int numInterstitials() const { return numInterstitials_; }
    std::int64_t bannerRationTotal() const { return bannerRationTotal_; }

    // The source of the banner pick's uniform numbers in [0, 1); tests give their own.
    void setRandom(std::function<double()> random) { random_ = std::move(random); }

protected:
    explicit AdManager(std::string tag);

    // The adapter this manager builds for a network name, or none.
    virtual std::shared_ptr<AdBase> makeAdapter(std::string_view name,
                                                const std::shared_ptr<fw::AdManifest>& manifest) = 0;
    // The manager's class-wide banner switches.
    virtual bool canShowBanner() const = 0;
    virtual bool bannerHiddenForVideo() const = 0;
    // Whether the manifest's banner size switches override the caller's choice.
    virtual bool appliesBannerSizeRule() const { return false; }
    // Whether interstitial requests write the video manager's extra log lines.
    virtual bool logsShowRequests() const { return false; }

    template <class... Values>
    void log(const Values&... values) const {
        tagLog(tag_, values...);
    }

private:
    void addAdapter(const std::shared_ptr<AdBase>& adapter);
    std::shared_ptr<AdBase> pickBanner(std::int64_t& r);
    static bool listed(const AdList& list, const AdBase* adapter);
    static std::string listing(const AdList& list);

    std::string tag_;
    std::shared_ptr<fw::AdManifest> manifest_;
    bool listsExist_ = false;
    AdList adBannerList_;
    AdList adInterstitialList_;
    AdList adList_;
    // Every adapter built this run, so that none is destroyed while it may still be called.
    AdList built_;
    std::shared_ptr<AdBase> curBanner_;
    int curRation_ = -1;
    int numInterstitials_ = 0;
    std::int64_t bannerRationTotal_ = 0;
    std::function<double()> random_;
};

}  // namespace ads

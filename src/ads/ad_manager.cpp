/*
 * Turns the manifest's interstitial keys into adapters, then serves banners by weighted random
 * pick and interstitials by slot. init has to come first: it sets enable, fills the lists and
 * sorts them, and the slot methods rely on that order. The shared state is curRation_, the slot
 * whose turn it is: requests read it, while increaseRation moves it when a network adapter reports
 * a presentation or a failed load. Adapters leave the rotation through their dispose event, yet
 * stay owned by built_.
 */
#include "ads/ad_manager.h"

#include <algorithm>
#include <climits>
#include <random>

#include "ads/ad_platform_event.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "utils/reflect_util.h"

namespace ads {
namespace {

// What follows the prefix is the network name: "ad_enable_interstitial_admob" gives "admob". The
// key's value plays no part in init.
constexpr std::string_view kInterstitialKeyPrefix = "ad_enable_interstitial_";

// Whether n is a multiple of the frequency. A frequency of 0 never matches, and -1 always does
// (so that the smallest integer is never divided by it).
bool multipleOf(int n, int frequency) {
    if (frequency == 0) return false;
    if (frequency == -1) return true;
    // Zero counts as a multiple, so n = 0 passes for any frequency but 0. With frequency 3, 6
    // passes and 7 does not.
    return n % frequency == 0;
}

// Stops at INT_MAX, because overflowing a signed int is undefined behaviour.
int plusOne(int value) {
    return value == INT_MAX ? value : value + 1;
}

std::function<double()> defaultRandom() {
    // Held by shared pointer so that copies of the function draw from one sequence instead of each
    // repeating the same numbers.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

AdManager::AdManager(std::string tag) : tag_(std::move(tag)), random_(defaultRandom()) {}

AdManager::~AdManager() = default;

bool AdManager::listed(const AdList& list, const AdBase* adapter) {
    return std::any_of(list.begin(), list.end(), [adapter](const auto& a) { return a.get() == adapter; });
}

std::string AdManager::listing(const AdList& list) {
    std::string text;
    for (const auto& a : list) {
        if (!text.empty()) text += ",";
        text += a->name() + "(banner " + std::to_string(a->ad_banner_ration) + ", slot " +
                std::to_string(a->ad_interstitial_ration) + ")";
    }
    return text;
}

void AdManager::init(std::shared_ptr<fw::AdManifest> manifest) {
    // built_ is left alone: adapters of an earlier init may still be called, and their listeners
    // hold plain pointers. curBanner_, curRation_ and the request count carry over too.
    adBannerList_.clear();
    adInterstitialList_.clear();
    adList_.clear();
    listsExist_ = true;
    manifest_ = std::move(manifest);
    // Without a record there is nothing to build and nothing may be shown.
    enable = manifest_ && manifest_->ad_enable_all;
    if (!manifest_) return;

    std::vector<std::string> names;
    std::string joined;
    for (const auto& entry : fw::ReflectUtil::getPropertyList(*manifest_)) {
        if (!entry.first.starts_with(kInterstitialKeyPrefix)) continue;
        names.push_back(entry.first.substr(kInterstitialKeyPrefix.size()));
        if (!joined.empty()) joined += ",";
        joined += names.back();
    }
    log(joined);

    for (const auto& name : names) {
        auto known = std::find_if(adList_.begin(), adList_.end(), [&](const auto& a) { return a->name() == name; });
        if (known != adList_.end()) {
            (*known)->updateManifest();
            continue;
        }
        if (auto adapter = makeAdapter(name, manifest_)) addAdapter(adapter);
    }

    auto byBanner = [](const auto& a, const auto& b) { return a->ad_banner_ration < b->ad_banner_ration; };
    auto bySlot = [](const auto& a, const auto& b) { return a->ad_interstitial_ration < b->ad_interstitial_ration; };
    // Stable sorting keeps manifest property order between equal values, so of two networks on one
    // slot the earlier one is found first by getInterstitialRationAt.
    std::stable_sort(adBannerList_.begin(), adBannerList_.end(), byBanner);
    std::stable_sort(adInterstitialList_.begin(), adInterstitialList_.end(), bySlot);
    // Has to follow the sort, since front() must be the smallest slot. From the initial -1, slots
    // 2 and 5 start the rotation at 2; a positive slot from an earlier init is kept.
    if (!adInterstitialList_.empty() && curRation_ <= 0)
        curRation_ = adInterstitialList_.front()->ad_interstitial_ration;

    log("initAdPlatforms", "adBannerList", listing(adBannerList_));
    log("initAdPlatforms", "adInterstitialList", listing(adInterstitialList_));
}

void AdManager::addAdapter(const std::shared_ptr<AdBase>& adapter) {
    built_.push_back(adapter);
    adapter->init();
    AdBase* raw = adapter.get();
    // The listener captures a plain pointer because a shared one, stored inside the adapter
    // itself, would keep it alive in a cycle. built_ guarantees the pointer stays valid.
    adapter->addEventListener(AdPlatformEvent::AD_PLATFORM_DISPOSE, {"adManager", this},
                              [this, raw](rt::Event&) { disposeInterstitialAdPlatform(*raw); });
    const bool banner = adapter->supportedBanner();
    const bool interstitial = adapter->supportedInterstitial();
    if (banner) adBannerList_.push_back(adapter);
    if (interstitial) adInterstitialList_.push_back(adapter);
    if (banner || adapter->supportedInterstitial()) adList_.push_back(adapter);
}

void AdManager::updateManifest() {
    // Read again so that a change made in the manifest object takes effect. Nothing is built or
    // sorted here; that is left to init.
    enable = manifest_ && manifest_->ad_enable_all;
    const AdList all = adList_;
    for (const auto& a : all) a->updateManifest();
}

void AdManager::setBannerAligh(int align) {
    const AdList banners = adBannerList_;
    for (const auto& a : banners) a->setBannerAlign(align);
}

// Each network wins for exactly its weight of the total values of r: the first whose running
// sum exceeds r. The weights are summed in 64 bits, so no total overflows.
std::shared_ptr<AdBase> AdManager::pickBanner(std::int64_t& r) {
    const AdList banners = adBannerList_;
    std::int64_t total = 0;
    for (const auto& a : banners) total += a->ad_banner_ration;
    bannerRationTotal_ = total;
    // Covers an empty list as well as weights that are all 0. The null result makes the show
    // methods return before touching the current banner.
    if (total <= 0) return nullptr;
    r = static_cast<std::int64_t>(random_() * static_cast<double>(total));
    // A random value that reaches 1.0, by rounding or from a replaced source, would give r =
    // total, which no running sum exceeds. With a total of 10 it is pulled back to 9.
    r = std::clamp<std::int64_t>(r, 0, total - 1);
    std::int64_t sum = 0;
    // Weights 1, 3 and 6 make the running sums 1, 4 and 10: r = 0 picks the first, 1 to 3 the
    // second, 4 to 9 the third. A weight of 0 adds nothing to the sum and so is never picked.
    for (const auto& a : banners) {
        sum += a->ad_banner_ration;
        if (sum > r) return a;
    }
    return nullptr;
}

void AdManager::showBannerAd(bool small) {
    // The small switch is tested first and wins if both are set; with neither set the caller's
    // choice stands.
    if (appliesBannerSizeRule() && fw::LibConsts.manifest) {
        if (fw::LibConsts.manifest->is_scale_y_small_banner)
            small = true;
        else if (fw::LibConsts.manifest->is_scale_y_large_banner)
            small = false;
    }
    if (!enable || !canShowBanner() || bannerHiddenForVideo()) return;
    std::int64_t r = 0;
    auto picked = pickBanner(r);
    if (!picked) return;
    // A different network's banner must go first, or two would be on screen. The same network is
    // simply asked to show again.
    if (curBanner_ && curBanner_ != picked) curBanner_->hideBanner();
    if (small)
        picked->showBanner320_50();
    else
        picked->showBanner();
    curBanner_ = picked;
    log("showBanner", r, picked->ad_banner_ration, bannerRationTotal_);
}

void AdManager::showBannerAbsolute(double x, double y, bool small) {
    if (!enable || bannerHiddenForVideo()) return;
    std::int64_t r = 0;
    auto picked = pickBanner(r);
    if (!picked) return;
    if (curBanner_ && curBanner_ != picked) curBanner_->hideBanner();
    if (small)
        picked->showBannerAbsolute320_50(x, y);
    else
        picked->showBannerAbsolute(x, y);
    curBanner_ = picked;
    log("showBannerAbsolute", r, picked->ad_banner_ration, bannerRationTotal_);
}

// curBanner_ is kept after hiding, so the next show can still compare its pick with it.
void AdManager::hiddenBannerAd() {
    if (enable && curBanner_) curBanner_->hideBanner();
}

bool AdManager::disposeInterstitialAdPlatform(AdBase& adapter) {
    auto it = std::find_if(adInterstitialList_.begin(), adInterstitialList_.end(),
                           [&](const auto& a) { return a.get() == &adapter; });
    // A repeated request ends here, so an adapter is not dropped or disposed twice through this
    // path.
    if (it == adInterstitialList_.end()) return false;
    // Erasing releases just the list's share; the one in built_ keeps the adapter reference valid
    // for the lines below.
    adInterstitialList_.erase(it);
    std::erase_if(adList_, [&](const auto& a) { return a.get() == &adapter; });
    log("Remove InterstitialAdPlatform", adapter.name());
    // An adapter still in the banner list has banners to serve, so it leaves the rotation without
    // being disposed.
    if (!listed(adBannerList_, &adapter)) adapter.dispose();
    return true;
}

// Searches the interstitial rotation alone, so a network that serves only banners, or was dropped,
// gives null. The pointer does not pass ownership.
AdBase* AdManager::getAdPlatformByName(std::string_view name) const {
    for (const auto& a : adInterstitialList_)
        if (a->name() == name) return a.get();
    return nullptr;
}

bool AdManager::onlyThisOneLeft(const AdBase& adapter) const {
    return listsExist_ && adInterstitialList_.size() == 1 && adInterstitialList_.front().get() == &adapter;
}

void AdManager::cacheAllInterstitial() {
    if (!enable) return;
    const AdList rotation = adInterstitialList_;
    for (const auto& a : rotation)
        if (listed(adInterstitialList_, a.get())) a->cacheInterstitial();
}

AdBase* AdManager::getInterstitialRationAt(int slot) const {
    for (const auto& a : adInterstitialList_)
        if (a->ad_interstitial_ration == slot) return a.get();
    return nullptr;
}

AdBase* AdManager::chooseInterstitialAvariableAd(int slot) {
    AdBase* a = getInterstitialRationAt(slot);
    return a && a->isInterstitialAvariable() ? a : nullptr;
}

void AdManager::showInterstitialAd() {
    if (logsShowRequests()) log("showInterstitialAd");
    if (!enable) return;
    // Counted before a candidate is sought, so a request that finds no ad counts too.
    numInterstitials_ = plusOne(numInterstitials_);
    AdBase* candidate = nullptr;
    if (numInterstitials_ == 1) {
        // The first counted request skips the availability test: a network adapter with nothing
        // loaded answers it by starting a load.
        candidate = getInterstitialRationAt(curRation_);
    } else {
        for (size_t i = 0; !candidate && i < adInterstitialList_.size(); ++i)
            candidate = chooseInterstitialAvariableAd(curRation_);
    }
    if (!candidate) {
        // Walked on a copy: testing one network may drop it on the spot, and the next one must
        // still be tried.
        const AdList rotation = adInterstitialList_;
        for (const auto& a : rotation) {
            if (!listed(adInterstitialList_, a.get())) continue;
            candidate = chooseInterstitialAvariableAd(a->ad_interstitial_ration);
            if (candidate) break;
        }
    }
    if (!candidate) {
        log("所有全屏广告名额已经用完!");
        return;
    }
    if (logsShowRequests()) log("showInterstitialAd 发现有广告");
    // The slot is not advanced here; that waits until the network adapter reports the ad as
    // presented.
    candidate->showInterstitial();
}

void AdManager::showGameStartInterstitial() {
    log("showGameStartInterstitial");
    if (!enable) return;
    for (const auto& a : adInterstitialList_) {
        if (!a->ad_show_interstitial_at_game_start) continue;
        // Showing may drop the adapter from the list and invalidate the loop's reference, so a
        // share is taken first and the method returns without iterating further.
        const auto chosen = a;
        // The rotation continues from this network's slot, so the next increaseRation moves on
        // from here.
        curRation_ = chosen->ad_interstitial_ration;
        numInterstitials_ = plusOne(numInterstitials_);
        chosen->showInterstitial();
        return;
    }
}

void AdManager::showInterstitialByAdType(std::string_view name) {
    if (!enable) return;
    for (const auto& a : adInterstitialList_) {
        // A matching name is not enough: the network must also be enabled with a positive
        // ad_interstitial_times.
        if (a->name() != name || !a->ad_enable_interstitial || a->ad_interstitial_times <= 0) continue;
        const auto chosen = a;
        numInterstitials_ = plusOne(numInterstitials_);
        chosen->showInterstitial();
        return;
    }
    log("showInterstitialByAdType", "指定的", name, "无法显示插屏广告");
}

bool AdManager::showInterstitialByAdTypeAndFailTimes(int n, std::optional<std::string> name) {
    if (!enable || !manifest_) return false;
    if (!multipleOf(n, manifest_->interstitial_frequency_gameFail)) return false;
    showInterstitialByAdType(name ? *name : manifest_->ad_interstitial_gameFail);
    // True says that the frequency matched and a request was made, not that an ad appeared.
    return true;
}

bool AdManager::showInterstitialAdByWinTimes(int n) {
    if (!enable || !manifest_) return false;
    // With a frequency of 3, the wins numbered 3, 6 and 9 each make a request.
    if (!multipleOf(n, manifest_->interstitial_frequency)) return false;
    showInterstitialAd();
    return true;
}

// Moves to the next slot a listed network holds, wrapping from the largest to the smallest, so
// that gaps between slot numbers never leave the rotation on an empty slot.
void AdManager::increaseRation() {
    if (adInterstitialList_.empty()) {
        curRation_ = plusOne(curRation_);
        return;
    }
    // Also catches a current slot beyond the last one, as happens once the holder of the largest
    // slot has been dropped.
    if (curRation_ >= adInterstitialList_.back()->ad_interstitial_ration) {
        curRation_ = adInterstitialList_.front()->ad_interstitial_ration;
        return;
    }
    // Relies on ascending order to find the nearest larger slot. With slots 1, 4 and 7, 1 moves to
    // 4, 5 to 7, and 7 has already wrapped to 1 above.
    for (const auto& a : adInterstitialList_) {
        if (a->ad_interstitial_ration > curRation_) {
            curRation_ = a->ad_interstitial_ration;
            return;
        }
    }
}

void AdManager::cacheNextInterstitialAd() {
    if (!enable) return;
    // Tests the current slot alone, so callers run increaseRation first; if that network is
    // unavailable, no other is tried.
    if (AdBase* candidate = chooseInterstitialAvariableAd(curRation_)) {
        log("cacheNextInterstitialAd");
        candidate->cacheInterstitial();
    }
}

}  // namespace ads

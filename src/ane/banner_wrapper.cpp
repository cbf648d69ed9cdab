/*
 * Turns banner and interstitial requests into named extension calls, and the extension's statuses
 * into wrapper events. A show or cache request first checks the device, then sends whatever init
 * is still due, then the call itself. The last banner size and the interstitial flag decide which
 * init is due. Arriving statuses are traced, cleared of native log lines and dispatched through
 * the subclass, with a parsed size for a received banner.
 */
#include "ane/banner_wrapper.h"

#include <charconv>
#include <cstdint>

#include "ads/ad_event.h"
#include "ads/ad_position.h"
#include "ane/device_facts.h"
#include "ane/trace.h"

namespace ane {
namespace {

// One part of a "W_H" size text: a whole decimal number, nothing else.
std::optional<int> decimalPart(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text such as "320x"; a number too large for 32 bits is
    // reported through ec.
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return value;
}

// The banner size of an "onBannerReceive" level text such as "320_50"; parts after the second
// are ignored.
std::optional<std::pair<int, int>> parseSizeText(std::string_view level) {
    const size_t cut = level.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view rest = level.substr(cut + 1);
    auto w = decimalPart(level.substr(0, cut));
    // For "320_50_7" the width is 320, rest is "50_7" and the height is 50. With no second
    // underscore find gives npos and the whole rest is read.
    auto h = decimalPart(rest.substr(0, rest.find('_')));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace

// The names table is kept by reference, so it must outlive the wrapper; the subclasses pass
// namespace-level constants.
BannerWrapper::BannerWrapper(std::string_view extensionId, const BannerFunNames& names,
                             std::string_view nativeLogPrefix, std::string_view tracePrefix)
    : NetworkWrapper(extensionId, nativeLogPrefix), names_(names), tracePrefix_(tracePrefix) {}

bool BannerWrapper::supportDevice() const { return device::manufacturerIsMobile() && extensionOpen(); }

void BannerWrapper::initBanner(const ads::AdSize& size) {
    traceCall({"initBanner", std::to_string(size.width), std::to_string(size.height)});
    if (!bannerKeys()) return;
    // With keys set, showing 320 by 50 twice in a row sends one init; going on to 300 by 250 sends
    // another.
    if (size.equals(lastBannerSize_)) return;
    lastBannerSize_ = ads::AdSize(size.width, size.height);
    call(names_.initBanner, {size.width, size.height, firstOf(bannerKeys())});
    hasBannerInited_ = true;
}

void BannerWrapper::showBanner(const ads::AdSize& size, int position) {
    if (!supportedBanner()) return;
    // The native side knows only the nine anchors; another code is refused here rather than
    // handed to it.
    if (position < ads::AdPosition::TOP_LEFT || position > ads::AdPosition::BOTTOM_RIGHT) {
        traceTabbed(tracePrefix_, {"showBanner", "no such anchor", std::to_string(position)});
        return;
    }
    traceCall({"showBanner", std::to_string(size.width), std::to_string(size.height), std::to_string(position)});
    // The size travels only with the init, so this must precede the show call, which carries just
    // the anchor and the testing text.
    initBanner(size);
    call(names_.showBanner, {position, isTesting()});
}

void BannerWrapper::showBannerAbsolute(const ads::AdSize& size, double x, double y) {
    if (!supportedBanner()) return;
    traceCall({"showBannerAbsolute", std::to_string(size.width), std::to_string(size.height), numberText(x),
               numberText(y)});
    initBanner(size);
    call(names_.showBannerAbsolute, {x, y, isTesting()});
}

void BannerWrapper::hideBanner() {
    // Nothing is sent until some banner init has gone out.
    if (supportedBanner() && hasBannerInited_) call(names_.hideBanner);
}

void BannerWrapper::interstitialCall(std::string_view label, std::string_view function) {
    if (!supportedInterstitial()) return;
    traceCall({std::string(label)});
    // Only the first cache or show sends the init, so the interstitial keys have to be set before
    // it.
    initInterstitialOnce(names_.initInterstitial, {firstOf(interstitialKeys())});
    call(function, {isTesting()});
}

void BannerWrapper::cacheInterstitial() { interstitialCall("cacheInterstitial", names_.cacheInterstitial); }
void BannerWrapper::showInterstitial() { interstitialCall("showInterstitial", names_.showInterstitial); }

bool BannerWrapper::isInterstitialReady() {
    // Asking does not trigger the init; before the first cache or show the answer is simply false.
    if (!supportedInterstitial() || !hasInterstitialInited()) return false;
    return callForBoolean(names_.isInterstitialReady);
}

void BannerWrapper::onAdHandler(rt::Event& status) {
    traceStatus(status);
    // Log lines stop here and do not become events.
    if (traceIfNativeLog(status)) return;
    if (status.code != ads::AdEvent::onBannerReceive) {
        dispatchWrapperEvent(status.code, status.level);
        return;
    }
    // A malformed size text is reported and the event goes on without a size.
    auto size = parseSizeText(status.level);
    if (!size) traceTabbed(tracePrefix_, {"onBannerReceive", "malformed banner size", status.level});
    dispatchWrapperEvent(status.code, size ? sizeValue(size->first, size->second) : std::any{});
}

void BannerWrapper::showLogFromNativeSide(bool on) {
    if (supportDevice()) call(names_.showLogFromNativeSide, {on});
}

void BannerWrapper::cacheInterstitialAfterDismissInterstitial(bool on) {
    if (supportDevice()) call(names_.cacheInterstitialAfterDismissInterstitial, {on});
}

}  // namespace ane

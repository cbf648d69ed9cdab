/*
 * Drives Chartboost interstitials and the more-apps page through named extension calls. Cache and
 * show requests pass a device check, then go through initAndCall, which puts the one shared init
 * ahead of the first of them. Readiness queries and switches do not cause that init. Statuses come
 * back through onAdHandler, which keeps log lines to the trace and dispatches the rest as
 * ChartboostEvent.
 */
#include "ane/chartboost.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "ane/device_facts.h"
#include "ane/instance_slot.h"
#include "ane/trace.h"

namespace ane {
namespace {

constexpr std::string_view kTracePrefix = "[Chartboost ANE]";

// The iOS version in an operating-system text: lower-cased and split at "os ", the piece after
// the first "os " (up to the next one) read as a number from its start ("5.1.1" reads as 5.1).
std::optional<double> iosVersionIn(std::string os) {
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t at = os.find("os ");
    if (at == std::string::npos) return std::nullopt;
    std::string_view piece(os);
    // Skips the three characters of "os ": "iPhone OS 7.0.4 iPhone6,1" leaves "7.0.4 iphone6,1",
    // from which 7.0 is read.
    piece.remove_prefix(at + 3);
    piece = piece.substr(0, piece.find("os "));
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
    double value = 0;
    // The parse stops at the first character that does not fit, so a second dot ends the number
    // without an error.
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || p == piece.data()) return std::nullopt;
    return value;
}

}  // namespace

Chartboost::Chartboost() : NetworkWrapper(EXTENSION_ID, "[Chartboost native]") {}

std::shared_ptr<Chartboost> Chartboost::getInstance() {
    return runInstance<Chartboost>([] { return new Chartboost(); });
}

bool Chartboost::supportDevice() const {
    if (device::manufacturerIsIos()) {
        auto version = iosVersionIn(device::osText());
        // A text with no readable version is not refused here. 5.1.1 reads as 5.1 and is refused;
        // 6.0 passes on to the general check.
        if (version && *version < 6) {
            traceTabbed(kTracePrefix, {"Chartboost is not used below iOS 6"});
            return false;
        }
    }
    return device::manufacturerIsMobile() && extensionOpen();
}

void Chartboost::initAndCall(std::string_view function, std::vector<rt::Json> args) {
    // Both kinds share one init flag, so whichever request comes first sends the app id and
    // signature; an unset part goes as empty text.
    initInterstitialOnce(ChartboostFunNames::initInterstitial, {firstOf(interstitialKeys()), secondOf(interstitialKeys())});
    call(function, std::move(args));
}

void Chartboost::cacheInterstitial() {
    if (supportedInterstitial()) initAndCall(ChartboostFunNames::cacheInterstitial, {isTesting()});
}

void Chartboost::showInterstitial() {
    if (supportedInterstitial()) initAndCall(ChartboostFunNames::showInterstitial, {isTesting()});
}

void Chartboost::cacheMoreApp() {
    if (supportedMoreApp()) initAndCall(ChartboostFunNames::cacheMoreApp, {});
}

void Chartboost::showMoreApp() {
    if (supportedMoreApp()) initAndCall(ChartboostFunNames::showMoreApp, {});
}

bool Chartboost::isInterstitialReady() {
    if (!supportedInterstitial() || !hasInterstitialInited()) return false;
    return callForBoolean(ChartboostFunNames::isInterstitialReady);
}

bool Chartboost::isMoreAppReady() {
    // The flag is the interstitial one, since more-apps has no init of its own.
    if (!hasInterstitialInited() || !supportedMoreApp()) return false;
    return callForBoolean(ChartboostFunNames::isMoreAppReady);
}

void Chartboost::onAdHandler(rt::Event& status) {
    // Must come before the trace and the dispatch, or log lines would also be sent on as events.
    if (traceIfNativeLog(status)) return;
    traceTabbed(kTracePrefix, {"onAdHandler", status.code, status.level});
    dispatchWrapperEvent(status.code, status.level);
}

void Chartboost::sendSwitch(std::string_view function, bool value) {
    if (supportDevice()) call(function, {value});
}

void Chartboost::showLogFromNativeSide(bool on) { sendSwitch(ChartboostFunNames::showLogFromNativeSide, on); }
void Chartboost::cacheInterstitialAfterDismissInterstitial(bool on) {
    sendSwitch(ChartboostFunNames::cacheInterstitialAfterDismissInterstitial, on);
}
void Chartboost::displayLoadingViewForMoreApps(bool on) {
    sendSwitch(ChartboostFunNames::displayLoadingViewForMoreApps, on);
}
void Chartboost::cacheMoreAppsAfterDismissMoreApps(bool on) {
    sendSwitch(ChartboostFunNames::cacheMoreAppsAfterDismissMoreApps, on);
}
void Chartboost::setAnimationsOff(bool off) { sendSwitch(ChartboostFunNames::setAnimationsOff, off); }

void Chartboost::dispatchWrapperEvent(std::string_view type, std::any data) {
    ChartboostEvent e(type, std::move(data));
    dispatchEvent(e);
}

void Chartboost::forgetInstance() {
    // Clears the slot only while it holds this object, which may drop the last reference to it.
    forgetRunInstance(this);
}

}  // namespace ane

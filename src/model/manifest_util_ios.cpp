/*
 * Puts a stored or built-in manifest into force, sends one web request for a newer one, and starts
 * the ads once that request has ended either way. Each source goes through updateAdManifest(), so
 * a key that a document lacks keeps its earlier value. Both reply handlers end in initAdManager(),
 * which a flag limits to one run. initialize() has to come first, because the later steps
 * dereference the shared manifest that it makes sure exists.
 */
#include "model/manifest_util_ios.h"

#include <vector>

#include "ads/ad_ios_util.h"
#include "ads/ad_ios_util_video.h"
#include "ads/ad_position.h"
#include "app/root.h"
#include "model/ad_manifest.h"
#include "model/ad_manifest_china.h"
#include "model/config_server.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/promotion_util_ios.h"
#include "runtime/event.h"
#include "runtime/runtime.h"
#include "runtime/timers.h"
#include "utils/location_util.h"
#include "utils/log.h"
#include "utils/shared_object_util.h"

namespace fw {
namespace {

// Empty pieces are kept: "a||b" gives three parts and an empty text gives one empty part. The
// views point into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The type is tested first because get_ref() needs a value that really is a string.
bool isWebAddress(const rt::Json& value) {
    return value.is_string() && isManifestAddress(value.get_ref<const std::string&>());
}

// The root's splash is how the loader learns that the start-up screen has gone; without a root
// there is no splash to wait for.
bool splashGone() {
    return !LibConsts.root || !LibConsts.root->splash;
}

// Not checked for null, so it may be used only once the shared manifest exists.
AdManifest& manifest() {
    return *LibConsts.manifest;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares rt::Timer,
// and destroying the unique_ptr to it needs the complete type.
ManifestUtil_IOS::ManifestUtil_IOS() = default;
ManifestUtil_IOS::~ManifestUtil_IOS() = default;

// Covers the static values only; initialized_ and adsStarted_ belong to the object, so a fresh
// start also needs a new object.
void ManifestUtil_IOS::resetStatics() {
    vector_promotion_app_by_country.reset();
    cur_promotion_app_by_country.reset();
    is_already_show_banner_at_first = false;
    isAlreadyShowPromotion = false;
    isAlreadyShowPromotion_gameing = false;
}

void ManifestUtil_IOS::initialize(std::string_view) {
    if (initialized_) return;
    initialized_ = true;
    if (!LibConsts.manifest) LibConsts.manifest = std::make_shared<AdManifest>();

    // The defaults are written out as text and applied like a reply, so they pass the same checks
    // and also yield a promotion target.
    if (!updateAdManifestFromSharedObject()) {
        const rt::Json defaults = LocationUtil::isLocatedInChina() ? AdManifest_china().toDocument()
                                                                   : AdManifest().toDocument();
        updateAdManifest(rt::writeJson(defaults));
    }

    const bool ios = LibConsts.isIOS;
    // Built after the apply above, because a stored document may have changed manifest_url.
    const std::string url =
        manifestAddress(manifest().manifest_url, ios ? GameURLs::APPLE_APP_ID : GameURLs::PLAY_APP_ID,
                        ios, LocationUtil::isLocatedInChina());
    Log::traced("ManifestUtil_IOS", "load", url);
    // The status code is not looked at: whatever the server answers is judged by its body.
    request_ = rt::Runtime::current().service<rt::WebClient>().loadText(
        url, lifetime_.guard([this](std::string body) { completeHandler(std::move(body)); }),
        lifetime_.guard([this](const std::string& message) { ioErrorHandler(message); }),
        rt::WebClient::Judge::ByBody);
}

bool ManifestUtil_IOS::updateAdManifest(std::string_view text) {
    auto parsed = rt::parseJson(text);
    if (!parsed) {
        Log::error("updateAdManifest", parsed.error);
        return false;
    }
    // Texts such as 5 or [] parse without error but hold no named values. Both rejections come
    // before the first set(), so the manifest in force stays untouched.
    if (!parsed.value->is_object()) {
        Log::error("updateAdManifest", "not a JSON object");
        return false;
    }
    AdManifest& m = manifest();
    for (const auto& [key, value] : parsed.value->items()) {
        // A document may move the server, but only to another web address.
        if (key == "manifest_url" && !isWebAddress(value)) {
            Log::error("updateAdManifest", "manifest_url is not a web address; skipped");
            // Only this key is dropped; the others still apply and the result is still true. The
            // raw reply is what gets stored, so this check runs again when the copy is read at the
            // next start.
            continue;
        }
        m.set(key, value);
    }
    // Runs after the loop because the order of keys is not fixed, and the target must come from
    // the new list.
    findPromotionTarget();
    return true;
}

// With "en~air.a|de~air.b" and the language "de", the target becomes "air.b". A piece needs
// exactly one '~', so "en" and "a~b~c" are skipped, and a later entry for the same language
// replaces the earlier one. An empty list leaves the entries and the target as they were.
void ManifestUtil_IOS::findPromotionTarget() {
    const std::string& list = manifest().promotion_app_by_country;
    if (list.empty()) return;
    for (std::string_view piece : split(list, '|')) {
        const auto parts = split(piece, '~');
        if (parts.size() != 2) continue;
        if (!vector_promotion_app_by_country) vector_promotion_app_by_country.emplace();
        (*vector_promotion_app_by_country)[std::string(parts[0])] = std::string(parts[1]);
    }
    if (!vector_promotion_app_by_country) return;
    const auto it = vector_promotion_app_by_country->find(LocationUtil::language());
    // Without an entry for the language, a target found by an earlier apply stays.
    if (it != vector_promotion_app_by_country->end()) cur_promotion_app_by_country = it->second;
}

bool ManifestUtil_IOS::updateAdManifestFromSharedObject() {
    const auto stored =
        SharedObjectUtil::getProperty(LibConsts.SHARED_OBJECT_NAME, std::string(STORED_MANIFEST_KEY));
    if (!stored || !stored->is_string() || stored->get_ref<const std::string&>().empty())
        return false;
    const auto& text = stored->get_ref<const std::string&>();
    updateAdManifest(text);
    Log::traced("updateAdManifestFromSharedObject", "(" + std::to_string(text.size()) + " characters)");
    return true;
}

void ManifestUtil_IOS::updateAdManifestToSharedObject(const std::string& text) {
    SharedObjectUtil::setProperty(LibConsts.SHARED_OBJECT_NAME, std::string(STORED_MANIFEST_KEY),
                                  text);
}

void ManifestUtil_IOS::completeHandler(std::string body) {
    request_ = 0;
    // Only a JSON object is a manifest: anything else would replace a good stored copy (and the
    // server address and promotion targets it holds), and is no successful load either.
    const bool applied = updateAdManifest(body);
    if (applied) updateAdManifestToSharedObject(body);
    // Announced after the apply, so a listener that reads the manifest finds the new values. A
    // rejected body announces false, and the ads still start from the manifest already in force.
    LibConsts.setIsLoadMinifestOk(applied);
    initAdManager();
    if (manifest().promotion_enable) startPromotionStrip();
}

// Neither the manifest nor the stored copy is touched, so the ads start with what initialize()
// applied.
void ManifestUtil_IOS::ioErrorHandler(const std::string& message) {
    request_ = 0;
    LibConsts.setIsLoadMinifestOk(false);
    Log::traced("ManifestUtil_IOS", "ioErrorHandler", message);
    initAdManager();
}

void ManifestUtil_IOS::startPromotionStrip() {
    if (!LibConsts.promotion) {
        LibConsts.promotion = std::make_shared<PromotionUtil_IOS>();
        LibConsts.promotion->initialize();
    }
    // While the splash is still up, the strip is created and initialised but not shown here.
    if (splashGone()) LibConsts.promotion->show_topCenter();
}

void ManifestUtil_IOS::initAdManager() {
    if (adsStarted_) return;
    adsStarted_ = true;
    AdManifest& m = manifest();
    auto& ads = ads::AdIosUtil::getInstance();
    // Set before the check, so that a false value reaches the ad manager too.
    ads.enable = m.ad_enable_all;
    if (m.ad_enable_all) {
        ads.init(LibConsts.manifest);
        ads::AdIosUtil_video::getInstance().init(LibConsts.manifest);
        ads.setBannerAligh(ads::AdPosition::BOTTOM_CENTER);
        if (m.is_show_interstitial_on_start) ads.showGameStartInterstitial();
        if (m.is_show_banner_on_game_view) {
            if (splashGone()) {
                LibConsts.SCALE_Y = LibConsts.SCALE_Y_DEFAULT;
                if (LibConsts.root) LibConsts.root->scaleY = LibConsts.SCALE_Y;
                // This flag is shared with the splash's removal, so whichever comes first asks for
                // the first banner and the other does not repeat it.
                if (!is_already_show_banner_at_first) {
                    is_already_show_banner_at_first = true;
                    ads.showBannerAd(true);
                }
            }
            // Set up outside the splash check, so the timer starts even when no first banner was
            // asked for above. It is a member because it must outlive this call.
            bannerTimer_ = std::make_unique<rt::Timer>(BANNER_INTERVAL_MS);
            bannerTimer_->addEventListener(rt::events::Timer, {"onTimer", this},
                                           [this](rt::Event&) { onTimer(); });
            bannerTimer_->start();
        }
    }
    // Outside the ad block: the start dialog does not depend on ad_enable_all.
    if (splashGone() && m.is_show_promotion_on_start) tryPromotion(false);
}

void ManifestUtil_IOS::onTimer() {
    // A tick while the app is inactive is dropped, not made up for later.
    if (LibConsts.isActvated) ads::AdIosUtil::getInstance().showBannerAd(true);
}

bool ManifestUtil_IOS::bannerTimerRunning() const {
    return bannerTimer_ && bannerTimer_->running();
}

}  // namespace fw

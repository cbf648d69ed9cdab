#pragma once
// Brings the ad manifest into force and starts the ads. A complete manifest is in place at once,
// from the copy stored on the device or the built-in defaults, so that everything started later
// reads valid values; then the configuration server's copy is asked for once, applied key by key
// and stored for the next start, and, whether the request succeeded or failed, the ad managers
// start with the manifest in force. The sequel promotion dialogs live here too, since they read
// the per-language promotion target that applying a manifest finds.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/web.h"
#include "utils/lifetime.h"

namespace rt {
class Timer;
}

namespace fw {

class ManifestUtil_IOS {
  public:
    // The entries of promotion_app_by_country, by UI-language code; none until the first valid
    // entry. Entries are added or replaced by every apply, never removed.
    static inline std::optional<std::map<std::string, std::string, std::less<>>>
        vector_promotion_app_by_country;
    // The promotion target for the device's UI language: a store id ("air." ...) or a link.
    static inline std::optional<std::string> cur_promotion_app_by_country;
    // The first banner on the game view has been asked for (here or by the splash's removal).
    static inline bool is_already_show_banner_at_first = false;
    // The start and the in-game sequel dialogs have been shown in this run.
    static inline bool isAlreadyShowPromotion = false;
    static inline bool isAlreadyShowPromotion_gameing = false;

    // Where the last good reply is kept, in the framework's save store.
    static constexpr std::string_view STORED_MANIFEST_KEY = "game_ad_manifest";
    static constexpr int BANNER_INTERVAL_MS = 60000;
    // A forced sequel dialog comes back this long after "No".
    static constexpr int PROMOTION_AGAIN_MS = 500;

    ManifestUtil_IOS();
    ~ManifestUtil_IOS();
    ManifestUtil_IOS(const ManifestUtil_IOS&) = delete;
    ManifestUtil_IOS& operator=(const ManifestUtil_IOS&) = delete;

    // Applies the stored copy or the defaults and sends the one request of the run. The argument
    // is not used.
    void initialize(std::string_view unused = {});

    // The start dialog: once per run unless forced.
    void tryPromotion(bool force = false);
    // The in-game dialog of the level exits: only while the manifest enables it.
    void tryPromotion_gameing(bool force = false);

    // Applies a document text to the manifest in force. True when it was a JSON object; text
    // that is not JSON is logged and applies nothing.
    bool updateAdManifest(std::string_view text);

    // Observation for tests and the debug listing.
    bool requestPending() const { return request_ != 0; }
    bool adsStarted() const { return adsStarted_; }
    bool bannerTimerRunning() const;

    // The process-wide values back to their start, for a fresh application.
    static void resetStatics();

  private:
    bool updateAdManifestFromSharedObject();
    void updateAdManifestToSharedObject(const std::string& text);
    void completeHandler(std::string body);
    void ioErrorHandler(const std::string& message);
    void initAdManager();
    void onTimer();
    void findPromotionTarget();
    void startPromotionStrip();
    // Yes of either dialog: the per-language target, else the fallback store id.
    void openPromotion(const std::string& fallbackStoreId);

    bool initialized_ = false;
    rt::RequestId request_ = 0;
    bool adsStarted_ = false;
    std::unique_ptr<rt::Timer> bannerTimer_;
    Lifetime lifetime_;
};

}  // namespace fw

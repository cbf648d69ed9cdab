/*
 * Turns screen requests into links by combining the platform, the region, the store target and the
 * current manifest, and pays out hints for rating, sharing and watching the walkthrough. rate()
 * falls back to MOREGAMES() when the manifest has ratings switched off, and MOREGAMES() uses
 * gotoMarket() for promoted app ids. The rated flag in the statistics links the calls: once it is
 * set, walkthrough() goes straight to the video. Rewards for rating and sharing arrive through
 * Delay, while showWalkthrough() adds its hints at once.
 */
#include "utils/share_util.h"

#include "events/dispatcher.h"
#include "events/zelv_event.h"
#include "model/ad_manifest.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "model/my_statistics.h"
#include "model/phisic_constants.h"
#include "runtime/dialogs.h"
#include "runtime/links.h"
#include "runtime/runtime.h"
#include "utils/delay.h"
#include "utils/location_util.h"
#include "utils/log.h"
#include "utils/my_share.h"

namespace fw {
namespace {

// The pointer is borrowed from LibConsts.manifest, so use it at once and fetch it again in
// callbacks that run later.
const AdManifest* manifest() {
    if (!LibConsts.manifest) Log::error("ShareUtil", "no ad manifest");
    return LibConsts.manifest.get();
}

void open(const std::string& url, const std::string& window = "") {
    rt::Runtime::current().service<rt::LinkOpener>().open(url, window);
}

// An id from the manifest or downloaded data goes into a link only when it is a plain id.
bool plain(std::string_view id, std::string_view where) {
    if (GameURLs::isPlainId(id)) return true;
    // Written as JSON so that quotes and control characters in a refused id appear escaped in the
    // log line.
    Log::error("ShareUtil", where, "store id skipped:", rt::writeJson(rt::Json(std::string(id))));
    return false;
}

void addShareHints() {
    // As a delayed callback this reads the manifest when the delay ends, so the reward is the
    // amount current at that moment.
    if (const AdManifest* m = manifest()) PhisicConstants::setHints(PhisicConstants::hints() + m->hints_share);
}

// The more-games link of a store target when the manifest names no all-games page for it.
void openTargetStore(const AdManifest& m, bool singleGame) {
    // singleGame matters for the Apple and Google targets only; Amazon and Samsung build their
    // page from the manifest's id, and an unlisted target gets this game's Google Play page.
    const std::string& target = LibConsts.targetAppStore;
    if (target == LibConsts.TARGET_APP_STORE_APPLE || target == LibConsts.TARGET_APP_STORE_GOOGLE)
        open(singleGame ? m.url_moregame : m.url_allgame);
    else if (target == LibConsts.TARGET_APP_STORE_AMAZON) {
        if (plain(m.url_moregame_amazon, "url_moregame_amazon"))
            open(GameURLs::amazonAppStorePage(m.url_moregame_amazon));
    } else if (target == LibConsts.TARGET_APP_STORE_SAMSUNG) {
        if (plain(m.url_moregame_samsung, "url_moregame_samsung"))
            open(GameURLs::samsungAppStorePage(m.url_moregame_samsung));
    } else
        open(GameURLs::googlePlayPlainPage(GameURLs::PLAY_APP_ID));
}

// The views own nothing, so fill them from string literals or other text that outlives the struct.
struct Texts {
    std::string_view title;
    std::string_view message;
    std::string_view yes;
    std::string_view no;
};

std::string_view rateGateMessage(const std::string& lang) {
    if (lang == "zh-CN") return "给我们一个五星评价, 你将得到 通关秘籍!";
    if (lang == "zh-TW") return "给我们一个五星评价, 你將得到 通关秘籍!";
    if (lang == "ru") return "Дайте нам 5 играют главные роли тариф, вы получите ответ!";
    if (lang == "it") return "Dacci tasso di 5 stelle, si otterrà risposta!";
    return "Give us 5 star rate, you will get walkthrough!";
}

// Only Chinese has its own wording here; Russian and Italian get the English question, although
// they have a translated rate gate.
Texts walkthroughQuestion(const std::string& lang) {
    if (lang == "zh-CN") return {"通关秘籍", "您想现在观看 通关秘籍 视频吗?", "是", "不"};
    if (lang == "zh-TW") return {"通關秘籍", "您想現在觀看 通關秘籍 視頻嗎?", "是", "不"};
    return {"Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"};
}

// The share sheet's title and the text's lead phrase.
std::pair<std::string, std::string_view> shareTitleAndLead(const std::string& lang) {
    if (lang == "zh-CN") return {LibConsts.APP_NAME_CN, "小伙伴们, 快来挑战我的战绩吧: "};
    if (lang == "zh-TW") return {LibConsts.APP_NAME_TW, "小伙伴們, 快來挑戰我的戰績吧: "};
    if (lang == "ru") return {LibConsts.APP_NAME_RU, "Попробуй побить мой рекорд: "};
    if (lang == "it") return {LibConsts.APP_NAME_IT, "Prova a battere il mio punteggio più alto in: "};
    return {LibConsts.APP_NAME_EN, "Try to beat my Highscore in: "};
}

// The order decides: iOS wins over the region, and the region over the store target. An Android
// player in China gets app_link even on an Amazon build, and a Samsung target outside China gets
// the Google Play link.
std::string shareLink(const AdManifest& m) {
    if (LibConsts.isIOS) return GameURLs::getIosAppStoreProductUrl();
    if (LocationUtil::isLocatedInChina()) return m.app_link;
    if (LibConsts.targetAppStore == LibConsts.TARGET_APP_STORE_AMAZON) return GameURLs::getAmazonAppStoreProductUrl();
    return GameURLs::getGooglePlayProductUrl();
}

// The rate gate's "Yes": the review page now, the hints later, and no walkthrough.
void acceptRating() {
    ShareUtil::rate();
    // Recorded on the tap itself, without waiting for any result from the store page. The
    // statistics object may be absent, and the hints are still scheduled then.
    if (LibConsts.statistics) {
        LibConsts.statistics->setIsRated(true);
        LibConsts.statistics->setIsAlreadyClickRatePromt(true);
    }
    Delay::doIt(ShareUtil::REWARD_DELAY_MS, addShareHints);
}

}  // namespace

void ShareUtil::init() {
    Dispatcher::eventDispatcher.addEventListener("yesShare", "ShareUtil.share_1", [](rt::Event& e) { share_1(&e); });
}

void ShareUtil::MOREGAMES() {
    const AdManifest* m = manifest();
    if (!m) return;
    // An absent promotion and an empty one are treated alike, and both fall through to the
    // manifest's links.
    const std::string target = ManifestUtil_IOS::cur_promotion_app_by_country.value_or("");
    if (!target.empty()) {
        // The promotion is either an app id, recognised by its "air." prefix, or a complete link
        // that is opened as it stands.
        if (target.starts_with("air."))
            gotoMarket(target);
        else
            open(target);
        return;
    }
    // The all-apps flag takes effect for the Google target only; elsewhere is_moregame_target_one
    // selects the link.
    if (m->is_moregame_linkto_all_apps && LibConsts.targetAppStore == LibConsts.TARGET_APP_STORE_GOOGLE)
        open(m->url_allgame);
    else
        openTargetStore(*m, m->is_moregame_target_one);
}

void ShareUtil::gotoMarket(const std::string& appId) {
    std::string link;
    const std::string& target = LibConsts.targetAppStore;
    if (LibConsts.isIOS) {
        if (plain(appId, "gotoMarket")) link = GameURLs::iosAppStorePage(appId);
    } else if (LocationUtil::isLocatedInChina()) {
        // The passed app id plays no part here: the manifest names the page to open, so the id is
        // not checked either.
        if (const AdManifest* m = manifest()) link = m->sequel_app;
    } else if (!plain(appId, "gotoMarket")) {
        return;
    } else if (target == LibConsts.TARGET_APP_STORE_AMAZON) {
        link = GameURLs::amazonAppStorePage(appId);
    } else if (target == LibConsts.TARGET_APP_STORE_SAMSUNG) {
        link = GameURLs::samsungAppStorePage(appId);
    } else {
        link = GameURLs::googlePlayPage(appId);
    }
    // The link is empty when an iOS id was refused, when there is no manifest in China, or when
    // sequel_app is blank.
    if (link.empty()) return;
    open(link);
    Log::traced("gotoMarket", link);
}

void ShareUtil::rate() {
    const AdManifest* m = manifest();
    if (!m) return;
    if (!m->is_enable_illegal_rate) {
        MOREGAMES();
        return;
    }
    const std::string& target = LibConsts.targetAppStore;
    if (LibConsts.isIOS)
        open(GameURLs::getIosAppStoreReviewUrl());
    else if (target == LibConsts.TARGET_APP_STORE_AMAZON)
        open(GameURLs::getAmazonAppStoreReviewUrl());
    else if (target == LibConsts.TARGET_APP_STORE_SAMSUNG)
        open(GameURLs::getSamsungAppStoreReviewUrl());
    else
        open(GameURLs::getGooglePlayReviewUrl());
}

void ShareUtil::walkthrough() {
    const AdManifest* m = manifest();
    if (!m) return;
    // With ratings switched off the gate is skipped too, because its "Yes" would lead to more
    // games instead of a review page.
    if ((LibConsts.statistics && LibConsts.statistics->isRated()) || !m->is_enable_illegal_rate) {
        showWalkthrough();
        return;
    }
    rt::Runtime::current().service<rt::Dialogs>().alert("Rate", std::string(rateGateMessage(LocationUtil::language())),
                                                        {"No", {}}, {"Yes", acceptRating});
}

void ShareUtil::showWalkthrough() {
    const AdManifest* m = manifest();
    if (!m) return;
    PhisicConstants::setHints(PhisicConstants::hints() + m->hints_share);
    open(m->walkthrough, "_blank");
    // From now on walkthrough() skips the gate, even if ratings are switched on by a later
    // manifest.
    if (LibConsts.statistics) LibConsts.statistics->setIsRated(true);
}

void ShareUtil::walkthrough_ignore_rate() {
    const Texts t = walkthroughQuestion(LocationUtil::language());
    rt::Runtime::current().service<rt::Dialogs>().alert(std::string(t.title), std::string(t.message),
                                                        {std::string(t.yes),
                                                         [] {
                                                             // The manifest is looked up again on the tap, since
                                                             // another one may have become current while the
                                                             // dialog was open.
                                                             if (const AdManifest* m = manifest())
                                                                 open(m->walkthrough, "_blank");
                                                         }},
                                                        {std::string(t.no), {}});
}

void ShareUtil::share_1(rt::Event*) {
    const AdManifest* m = manifest();
    if (!m) return;
    const auto [title, lead] = shareTitleAndLead(LocationUtil::language());
    const std::string platform = LibConsts.isIOS ? "ios" : "android";
    // In English on Android this reads "Try to beat my Highscore in: #NAME# for android @ LINK",
    // with the app's name and the store link filled in.
    const std::string text = std::string(lead) + "#" + title + "#" + " for " + platform + " @" + " " + shareLink(*m);
    MyShare::getInstance().shareText(title, text, "Share");
    // The delay counts from the request, not from the sheet closing. Hints are added before the
    // event goes out, so listeners already find the new total.
    Delay::doIt(REWARD_DELAY_MS, [] {
        addShareHints();
        ZelvEvent done(ZelvEvent::SHARE_COMPLETE);
        Dispatcher::eventDispatcher.dispatchEvent(done);
    });
}

}  // namespace fw

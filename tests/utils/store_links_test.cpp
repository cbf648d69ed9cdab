/*
 * Checks which link ShareUtil opens for more games, a store page or a rating, depending on
 * platform, language, store target and manifest. Each test sets the shared LibConsts, manifest or
 * per-country fields, makes the call, then reads the link history through opened() and lastLink().
 * A refused link or id shows as a history that has not grown, not as an error.
 */
#include <gtest/gtest.h>

#include "model/manifest_util_ios.h"
#include "model/services_fixture.h"
#include "runtime/log.h"
#include "utils/share_util.h"

namespace fw {
namespace {

constexpr char kAllGames[] = "https://play.google.com/store/apps/dev?id=7391";
constexpr char kOneGame[] = "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Single";
// Plain http and no reviewId, unlike the rating link for the same app, which is https with
// reviewId=0. The two texts are not interchangeable.
constexpr char kOwnPlainPage[] = "http://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2";
constexpr char kAmazonMore[] = "http://www.amazon.com/gp/mas/dl/android?p=air.com.pramo.apps.Vornet1";
constexpr char kSamsungMore[] = "samsungapps://ProductDetail/air.com.pramo.apps.Vornet1";

using StoreLinksTest = testing::ServicesTest;

TEST_F(StoreLinksTest, MoreGamesByStoreTargetAndManifestOnEveryPlatform) {
    struct Case {
        const char* target;
        bool allApps;
        bool targetOne;
        const char* link;
    };
    // For google and apple the all-apps flag wins over the target-one flag, so true/true gives
    // kAllGames. Only false/true gives kOneGame, and false/false falls back to kAllGames. For
    // amazon, samsung and china neither the flags nor the two manifest links set below change the
    // result.
    const Case cases[] = {
        {"google", true, false, kAllGames},    {"google", true, true, kAllGames},
        {"google", false, true, kOneGame},     {"google", false, false, kAllGames},
        {"apple", true, false, kAllGames},     {"apple", false, true, kOneGame},
        {"amazon", true, false, kAmazonMore},  {"amazon", false, true, kAmazonMore},
        {"samsung", true, true, kSamsungMore}, {"samsung", false, false, kSamsungMore},
        {"china", true, false, kOwnPlainPage}, {"china", false, true, kOwnPlainPage},
    };
    // The same table holds on both platforms: more games follows the store target even on ios,
    // unlike gotoMarket, which ignores it there.
    for (const char* platform : {"android", "ios"}) {
        startOn(platform, "en");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(platform) + " " + c.target + " all " + std::to_string(c.allApps) + " one " +
                         std::to_string(c.targetOne));
            LibConsts.targetAppStore = c.target;
            manifest().url_allgame = kAllGames;
            manifest().url_moregame = kOneGame;
            manifest().is_moregame_linkto_all_apps = c.allApps;
            manifest().is_moregame_target_one = c.targetOne;
            // The history runs on through the 12 cases of a platform, so growth by one is checked
            // instead of a total.
            const size_t before = opened();
            ShareUtil::MOREGAMES();
            EXPECT_EQ(opened(), before + 1);
            EXPECT_EQ(lastLink(), c.link);
            EXPECT_EQ(links().last()->window, "");
        }
    }
}

// No manifest field is set after startOn(), so the expected link rests on the built-in defaults
// and has to change with them.
TEST_F(StoreLinksTest, MoreGamesWithTheBuiltInManifestOpensTheMakersPlayPage) {
    for (const char* platform : {"android", "ios"}) {
        startOn(platform, "en");
        ShareUtil::MOREGAMES();
        EXPECT_EQ(lastLink(), "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet1");
    }
}

TEST_F(StoreLinksTest, StorePageByPlatformLanguageAndStoreTarget) {
    struct Case {
        const char* os;
        const char* lang;
        const char* target;
        const char* link;
    };
    // The rows follow the order of precedence. On ios neither language nor target matters. On
    // android zh-CN opens sequel_app whatever the target, but only for that exact code: zh and
    // zh-TW get the ordinary store page. After that amazon and samsung use their own link forms,
    // and the other targets use the Play page.
    const Case cases[] = {
        {"ios", "en", "google", "https://itunes.apple.com/app/id4711?ls=1&mt=8"},
        {"ios", "zh-CN", "google", "https://itunes.apple.com/app/id4711?ls=1&mt=8"},
        {"android", "zh-CN", "google", "https://app.example.cn/sequel"},
        {"android", "zh-CN", "amazon", "https://app.example.cn/sequel"},
        {"android", "en", "google", "https://play.google.com/store/apps/details?id=4711"},
        {"android", "zh", "google", "https://play.google.com/store/apps/details?id=4711"},
        {"android", "zh-TW", "google", "https://play.google.com/store/apps/details?id=4711"},
        {"android", "en", "amazon", "http://www.amazon.com/gp/mas/dl/android?p=4711"},
        {"android", "en", "samsung", "samsungapps://ProductDetail/4711"},
        {"android", "en", "apple", "https://play.google.com/store/apps/details?id=4711"},
        {"android", "en", "china", "https://play.google.com/store/apps/details?id=4711"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + c.lang + " " + c.target);
        startOn(c.os, c.lang);
        LibConsts.targetAppStore = c.target;
        manifest().sequel_app = "https://app.example.cn/sequel";
        ShareUtil::gotoMarket("4711");
        EXPECT_EQ(lastLink(), c.link);
    }
}

TEST_F(StoreLinksTest, APerCountryTargetComesFirstAndSkipsTheMoreGamesKeys) {
    struct Case {
        const char* lang;
        const char* target;
        const char* link;
    };
    // A plain id takes the same route as gotoMarket, so zh-CN turns it into sequel_app, while a
    // full link is opened as it stands. An empty target counts as none, and the ru row falls
    // through to url_allgame.
    const Case cases[] = {
        {"en", "air.com.pramo.apps.Sequel", "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Sequel"},
        {"zh-CN", "air.com.pramo.apps.Sequel", "https://app.example.cn/sequel"},
        {"en", "https://example.com/promo", "https://example.com/promo"},
        {"ru", "", kAllGames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.target);
        startOn("android", c.lang);
        manifest().sequel_app = "https://app.example.cn/sequel";
        manifest().url_allgame = kAllGames;
        ManifestUtil_IOS::cur_promotion_app_by_country = c.target;
        ShareUtil::MOREGAMES();
        // Exactly one link per pass: a per-country target replaces the more-games link instead of
        // being opened in addition to it. The fixed count also relies on startOn() beginning with
        // an empty history.
        EXPECT_EQ(opened(), 1u);
        EXPECT_EQ(lastLink(), c.link);
    }
    startOn("ios", "zh-CN");
    ManifestUtil_IOS::cur_promotion_app_by_country = "air.com.pramo.apps.Sequel";
    ShareUtil::MOREGAMES();
    // On ios the id is put directly after "id" even when it is not numeric, and zh-CN does not
    // divert to sequel_app.
    EXPECT_EQ(lastLink(), "https://itunes.apple.com/app/idair.com.pramo.apps.Sequel?ls=1&mt=8");
}

TEST_F(StoreLinksTest, APerCountryTargetThatIsNeitherAPlainIdNorAnAcceptedLinkOpensNothing) {
    // The first value has characters outside a plain id, and the other two have schemes that are
    // not accepted. A refused target does not fall back to url_allgame, or the count would rise
    // above 0.
    for (const char* target : {"air.x?id=evil", "javascript:alert(1)", "intent://x#Intent;end"}) {
        ManifestUtil_IOS::cur_promotion_app_by_country = target;
        ShareUtil::MOREGAMES();
        EXPECT_EQ(opened(), 0u) << target;
    }
}

TEST_F(StoreLinksTest, AnEmptySequelLinkOpensNothing) {
    startOn("android", "zh-CN");
    manifest().sequel_app = "";
    // The id itself is valid, so this shows that zh-CN does not fall back to the Play page when
    // sequel_app is empty.
    ShareUtil::gotoMarket("air.com.pramo.apps.Vornet1");
    EXPECT_EQ(opened(), 0u);
}

TEST_F(StoreLinksTest, IdsThatAreNotPlainNeverReachALink) {
    rt::LogCapture log;
    for (const char* os : {"android", "ios"}) {
        startOn(os, "en");
        // One id for each kind of failure: a query separator, a path, a space, an empty text and a
        // byte outside ASCII.
        for (const char* id : {"air.x&reviewId=0", "air.x/../y", "air.x y", "", "air.\xff"}) ShareUtil::gotoMarket(id);
        EXPECT_EQ(opened(), 0u) << os;
    }
    // One message from any of the ten calls satisfies this check; the counts above are what cover
    // every id.
    EXPECT_TRUE(log.contains("store id skipped:"));

    // The platform is still ios from the loop above, where these two targets keep their own link
    // forms. Their ids come from the manifest and pass the same check as ids given by a caller.
    for (const char* target : {"amazon", "samsung"}) {
        LibConsts.targetAppStore = target;
        manifest().url_moregame_amazon = "air.x?p=evil";
        manifest().url_moregame_samsung = "evil/../x";
        ShareUtil::MOREGAMES();
        EXPECT_EQ(opened(), 0u) << target;
    }
}

TEST_F(StoreLinksTest, ManifestLinksGoThroughTheLinkOpenerWhichRefusesOtherSchemes) {
    manifest().url_allgame = "javascript:alert(1)";
    ShareUtil::MOREGAMES();
    manifest().url_allgame = "file:///etc/passwd";
    ShareUtil::MOREGAMES();
    // Checked once after both calls, since a link opened by either would leave the count above 0.
    EXPECT_EQ(opened(), 0u);
}

TEST_F(StoreLinksTest, RatingOpensTheReviewPageOfTheBuildsStore) {
    GameURLs::APPLE_APP_ID = "987654321";
    struct Case {
        bool isIOS;
        bool isIOS7;
        const char* target;
        std::string link;
    };
    const std::string token = settings().appStoreAffiliateToken;
    // isIOS is decided first, so the amazon target in the second row has no effect, and isIOS7
    // counts only together with isIOS, as the third row shows. Off ios, amazon and samsung lead to
    // the product page, and the other targets add reviewId=0 to the Play page.
    const Case cases[] = {
        {true, true, "google", "itms-apps://itunes.apple.com/app/id987654321?at=" + token},
        {true, false, "amazon",
         "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
         "?onlyLatestVersion=false&type=Purple+Software&id=987654321"},
        {false, true, "google", "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2&reviewId=0"},
        {false, false, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=air.com.pramo.apps.Vornet2"},
        {false, false, "samsung", "samsungapps://ProductDetail/air.com.pramo.apps.Vornet2"},
        {false, false, "apple", "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2&reviewId=0"},
        {false, false, "china", "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2&reviewId=0"},
    };
    // With this flag off rate() opens the more-games link, so the review links need it on.
    manifest().is_enable_illegal_rate = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.isIOS ? " ios" : " android"));
        LibConsts.isIOS = c.isIOS;
        LibConsts.isIOS7 = c.isIOS7;
        LibConsts.targetAppStore = c.target;
        ShareUtil::rate();
        EXPECT_EQ(lastLink(), c.link);
    }
}

TEST_F(StoreLinksTest, WithRatingOffRateLeadsWhereMoreGamesLeads) {
    for (const char* target : {"google", "amazon", "samsung", "china"}) {
        LibConsts.targetAppStore = target;
        ShareUtil::MOREGAMES();
        const std::string more = lastLink();
        ShareUtil::rate();
        EXPECT_EQ(lastLink(), more) << target;
        // If rate() opened nothing, lastLink() would still equal more. The count would then be
        // odd, for example 1 after the first pass instead of 2.
        EXPECT_EQ(opened() % 2, 0u);
    }
}

TEST_F(StoreLinksTest, AManifestAppliedLaterChangesLaterCalls) {
    ShareUtil::MOREGAMES();
    EXPECT_EQ(lastLink(), manifest().url_allgame);
    // Both flags have to change, because the all-apps flag would otherwise win and keep
    // url_allgame. The new link also shows that the choice is made from the manifest at each call,
    // not remembered from the first.
    manifest().is_moregame_linkto_all_apps = false;
    manifest().is_moregame_target_one = true;
    manifest().url_moregame = kOneGame;
    ShareUtil::MOREGAMES();
    EXPECT_EQ(lastLink(), kOneGame);
}

}  // namespace
}  // namespace fw

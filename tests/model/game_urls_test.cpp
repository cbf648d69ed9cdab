/*
 * Checks the store links for this app and for any given id, and the rule that tells which ids are
 * plain. Links for this app take their ids from static members of GameURLs, and the iOS review
 * link also depends on LibConsts.isIOS7.
 */
#include "model/game_urls.h"

#include <gtest/gtest.h>

#include "model/lib_consts.h"
#include "model/services_fixture.h"
#include "model/settings.h"

namespace fw {
namespace {

using GameURLsTest = testing::ServicesTest;

TEST_F(GameURLsTest, TheLinksOfThisAppInEachStore) {
    // Only the Apple id is set here; the other stores' links use the Android id already in place.
    GameURLs::APPLE_APP_ID = "987654321";
    const std::string token = settings().appStoreAffiliateToken;
    EXPECT_EQ(GameURLs::getIosAppStoreProductUrl(), "http://itunes.apple.com/app/id987654321?mt=8");
    EXPECT_EQ(GameURLs::getGooglePlayProductUrl(),
              "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2");
    EXPECT_EQ(GameURLs::getGooglePlayReviewUrl(),
              "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2&reviewId=0");
    EXPECT_EQ(GameURLs::getAmazonAppStoreProductUrl(),
              "http://www.amazon.com/gp/mas/dl/android?p=air.com.pramo.apps.Vornet2");
    // Amazon's review link is simply its product page.
    EXPECT_EQ(GameURLs::getAmazonAppStoreReviewUrl(), GameURLs::getAmazonAppStoreProductUrl());
    EXPECT_EQ(GameURLs::getSamsungAppStoreReviewUrl(), "samsungapps://ProductDetail/air.com.pramo.apps.Vornet2");

    // The flag chooses between two forms of the link, and only the iOS 7 form carries the
    // affiliate token.
    LibConsts.isIOS7 = true;
    EXPECT_EQ(GameURLs::getIosAppStoreReviewUrl(), "itms-apps://itunes.apple.com/app/id987654321?at=" + token);
    LibConsts.isIOS7 = false;
    EXPECT_EQ(GameURLs::getIosAppStoreReviewUrl(),
              "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
              "?onlyLatestVersion=false&type=Purple+Software&id=987654321");
}

TEST_F(GameURLsTest, StorePagesOfAnyId) {
    EXPECT_EQ(GameURLs::iosAppStorePage("123"), "https://itunes.apple.com/app/id123?ls=1&mt=8");
    EXPECT_EQ(GameURLs::googlePlayPage("air.a"), "https://play.google.com/store/apps/details?id=air.a");
    // Differs from googlePlayPage only in using http instead of https.
    EXPECT_EQ(GameURLs::googlePlayPlainPage("air.a"), "http://play.google.com/store/apps/details?id=air.a");
    EXPECT_EQ(GameURLs::amazonAppStorePage("air.a"), "http://www.amazon.com/gp/mas/dl/android?p=air.a");
    EXPECT_EQ(GameURLs::samsungAppStorePage("air.a"), "samsungapps://ProductDetail/air.a");
}

TEST(PlainIdTest, OnlyLettersDigitsDotsUnderscoresAndHyphens) {
    // Every character must be allowed, and mixed case is fine.
    for (const char* id : {"air.com.pramo.apps.Vornet1", "123456789", "a_b-c.D9"})
        EXPECT_TRUE(GameURLs::isPlainId(id)) << id;
    // Empty text is refused, and so is a letter outside ASCII. Characters such as "&", "/", "?"
    // and "#" would change the structure of a link built around the id, and "%" rules out text
    // that is already encoded.
    for (const char* id : {"", "air.x&id=evil", "../logo", "a b", "air.x/", "x?y", "a#b", "ä", "a\nb", "a%20"})
        EXPECT_FALSE(GameURLs::isPlainId(id)) << id;
}

}  // namespace
}  // namespace fw

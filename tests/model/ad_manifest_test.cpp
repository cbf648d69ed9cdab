#include "model/ad_manifest.h"

#include <gtest/gtest.h>

#include <set>

#include "model/ad_manifest_china.h"
#include "model/framework_fixture.h"
#include "runtime/log.h"
#include "utils/reflect_util.h"

namespace fw {
namespace {

using AdManifestTest = testing::FrameworkTest;

rt::Json doc(const char* text) {
    return rt::Json::parse(text);
}

TEST_F(AdManifestTest, AFreshListingHoldsExactlyTheSchemaWithItsDefaults) {
    const AdManifest m;
    const auto list = ReflectUtil::getPropertyList(m);
    // Adding or removing a field of the record must change this count and the same number in
    // NoDocumentCanAddAFieldOrANetwork.
    ASSERT_EQ(list.size(), 105u);

    // Nine prefixes joined with six network names give 54 keys that must exist. The four two-part
    // names checked after them lie outside that grid.
    const std::vector<std::string> networks = {"admob", "chartboost", "inmobi",
                                               "baidu", "iad",        "adcolony"};
    for (const char* family :
         {"ad_enable_interstitial_", "ad_enable_banner_", "ad_show_interstitial_at_game_start_",
          "ad_cache_interstitial_", "ad_id1_", "ad_id2_", "ad_interstitial_ration_",
          "ad_interstitial_times_", "ad_banner_ration_"})
        for (const auto& n : networks) EXPECT_TRUE(list.contains(family + n)) << family << n;
    for (const char* key : {"ad_id1_amazon_chartboost", "ad_id2_amazon_chartboost",
                            "ad_id1_google_adcolony", "ad_id2_google_adcolony"})
        EXPECT_TRUE(list.contains(key)) << key;

    // The grid above proves that six keys of this family are present; counting by prefix also
    // proves that there is no seventh. The bool adds 0 or 1.
    size_t interstitialFamily = 0;
    for (const auto& [key, value] : list)
        interstitialFamily += key.starts_with("ad_enable_interstitial_");
    EXPECT_EQ(interstitialFamily, 6u) << "the ad managers find their networks from these keys";

    const std::pair<const char*, rt::Json> defaults[] = {
        {"app_id", "air.com.pramo.apps.Vornet2"},
        {"url_moregame",
         "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet1"},
        {"is_landscape", true},
        {"ad_enable_all", true},
        {"is_show_banner_on_game_view", false},
        {"promotion_app_by_country", ""},
        {"ad_interstitial_gameFail", "chartboost"},
        {"hints_share", 5},
        {"is_scale_y_large_banner", true},
        {"ad_interstitial_times_chartboost", 999},
        {"ad_banner_ration_iad", 900},
        {"ad_interstitial_ration_adcolony", 6},
        {"ad_id1_iad", ""},
        {"manifest_url", settings().configurationServer},
        {"ad_id2_chartboost", settings().manifestTexts.at("ad_id2_chartboost")},
        {"wechatAppId", settings().manifestTexts.at("wechatAppId")},
        {"walkthrough", settings().manifestTexts.at("walkthrough")},
    };
    for (const auto& [key, value] : defaults) EXPECT_EQ(list.at(key), value) << key;
    EXPECT_EQ(m.toDocument(), rt::Json(list));
}

TEST_F(AdManifestTest, TheChinaDefaultsDifferInExactlySixteenValues) {
    const rt::Json global = AdManifest().toDocument();
    const rt::Json china = AdManifest_china().toDocument();
    std::set<std::string> differing;
    // Walks the global record's keys, so a key that only the China record had would not show up
    // here.
    for (const auto& [key, value] : global.items())
        if (china.at(key) != value) differing.insert(key);
    const std::set<std::string> expected = {
        "walkthrough",
        "sequel_app",
        "ad_enable_interstitial_admob",
        "ad_enable_interstitial_chartboost",
        "ad_enable_interstitial_baidu",
        "ad_enable_banner_admob",
        "ad_enable_banner_baidu",
        "ad_show_interstitial_at_game_start_admob",
        "ad_show_interstitial_at_game_start_baidu",
        "ad_cache_interstitial_admob",
        "ad_cache_interstitial_chartboost",
        "ad_cache_interstitial_baidu",
        "ad_interstitial_times_admob",
        "ad_interstitial_times_baidu",
        "ad_banner_ration_baidu",
        "ad_banner_ration_iad",
    };
    EXPECT_EQ(differing, expected);
    // iad drops from its global default of 900 to 100, while baidu takes 900.
    EXPECT_EQ(china["ad_banner_ration_baidu"], 900);
    EXPECT_EQ(china["ad_banner_ration_iad"], 100);
    EXPECT_EQ(china["sequel_app"], settings().manifestTextsChina.at("sequel_app"));
}

TEST_F(AdManifestTest, ADocumentSetsOnlyTheFieldsItNames) {
    AdManifest m;
    const rt::Json before = m.toDocument();
    m.apply(doc(R"({"ad_enable_all": false})"));
    rt::Json after = m.toDocument();
    EXPECT_EQ(after["ad_enable_all"], false);
    // With the one named field put back to its default, the documents are equal only if apply()
    // touched nothing else.
    after["ad_enable_all"] = true;
    EXPECT_EQ(after, before);
}

TEST_F(AdManifestTest, ValuesAreConvertedToTheFieldsTypes) {
    AdManifest m;
    // The texts "false" and "0" both give true, while the number 0 gives false. Null empties a
    // text field, 7.9 is cut to 7, and 4294967297, which is 2^32 + 1, wraps to 1 in a 32-bit
    // field.
    m.apply(
        doc(R"({"is_show_banner_on_game_view": "false", "hints_share": "7", "ad_enable_all": "0",
                    "is_landscape": 0, "ad_interstitial_gameFail": 5, "promotion_app": null,
                    "interstitial_frequency": 7.9, "ad_banner_ration_admob": 4294967297})"));
    EXPECT_TRUE(m.is_show_banner_on_game_view);
    EXPECT_TRUE(m.ad_enable_all);
    EXPECT_FALSE(m.is_landscape);
    EXPECT_EQ(m.hints_share, 7);
    EXPECT_EQ(m.ad_interstitial_gameFail, "5");
    EXPECT_EQ(m.promotion_app, "");
    EXPECT_EQ(m.interstitial_frequency, 7);
    EXPECT_EQ(m.ad_banner_ration_admob, 1);
    // Text that is no number still counts as a value: it replaces the 7 set above with 0 instead
    // of being skipped.
    m.apply(doc(R"({"hints_share": "seven"})"));
    EXPECT_EQ(m.hints_share, 0);
}

TEST_F(AdManifestTest, ArraysAndObjectsAreSkippedAndLogged) {
    AdManifest m;
    rt::LogCapture log;
    // A one-element array is not unwrapped: [7] leaves hints_share at its default 5, and the other
    // two fields keep their defaults as well.
    m.apply(doc(R"({"hints_share": [7], "ad_enable_all": {}, "app_link": ["x"]})"));
    EXPECT_EQ(m.hints_share, 5);
    EXPECT_TRUE(m.ad_enable_all);
    EXPECT_EQ(m.app_link,
              "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2");
    EXPECT_TRUE(
        log.contains("Error Log:\tAdManifest hints_share takes an integer value; skipped "));
}

TEST_F(AdManifestTest, NoDocumentCanAddAFieldOrANetwork) {
    AdManifest m;
    rt::LogCapture log;
    m.apply(doc(R"({"ad_enable_interstitial_newnet": true, "ad_id1_newnet": "x", "unknown": 1})"));
    EXPECT_EQ(ReflectUtil::getPropertyList(m).size(), 105u);
    EXPECT_FALSE(AdManifest::hasField("ad_enable_interstitial_newnet"));
    EXPECT_EQ(m.get("ad_id1_newnet"), nullptr);
    // Checked before the next two documents are applied, so that it speaks only of unknown keys.
    EXPECT_TRUE(log.lines().empty()) << "keys that name no field are skipped without a word";
    // A document that is no object at the top level changes nothing.
    m.apply(doc("[1, 2]"));
    m.apply(doc("\"text\""));
    EXPECT_EQ(m.toDocument(), AdManifest().toDocument());
}

TEST_F(AdManifestTest, ApplyingTheSameDocumentTwiceChangesNothingMore) {
    // Each value needs a conversion: "12" to 12, 1 to true and 2.5 to the text "2.5". Repeating
    // them must start from the document's value again, not from the field's.
    const rt::Json d =
        doc(R"({"hints_share": "12", "ad_enable_banner_inmobi": 1, "walkthrough": 2.5})");
    AdManifest once, twice;
    once.apply(d);
    twice.apply(d);
    twice.apply(d);
    EXPECT_EQ(once.toDocument(), twice.toDocument());
    EXPECT_EQ(once.walkthrough, "2.5");
}

TEST_F(AdManifestTest, FieldsAreReadAndSetByComposedNames) {
    AdManifest m;
    EXPECT_TRUE(m.getBoolean(std::string("ad_enable_interstitial_") + "admob"));
    EXPECT_EQ(m.getInteger(std::string("ad_interstitial_ration_") + "baidu"), 4);
    EXPECT_EQ(m.getText("ad_id1_amazon_chartboost"),
              settings().manifestTexts.at("ad_id1_amazon_chartboost"));
    // set() converts as apply() does, so the text "250" arrives as 250; its result tells whether
    // the name is a field.
    EXPECT_TRUE(m.set("ad_banner_ration_inmobi", "250"));
    EXPECT_EQ(m.ad_banner_ration_inmobi, 250);
    EXPECT_FALSE(m.set("ad_banner_ration_newnet", 1));

    // Capturing starts after the refused set(), so the two lines counted below come from the two
    // getters alone.
    rt::LogCapture log;
    // Reading a field as the wrong type gives the type's zero value, here 0 although ad_enable_all
    // is true by default. An unknown name gives false in the same way.
    EXPECT_EQ(m.getInteger("ad_enable_all"), 0);
    EXPECT_FALSE(m.getBoolean("ad_enable_banner_newnet"));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AdManifestTest, ADefaultDocumentRebuildsTheSameRecord) {
    AdManifest_china china;
    AdManifest m;
    // Holds only if the document form loses nothing and the China record has no field that the
    // global one lacks.
    m.apply(china.toDocument());
    EXPECT_EQ(m.toDocument(), china.toDocument());
}

}  // namespace
}  // namespace fw

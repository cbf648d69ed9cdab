/*
 * Runs the manifest loader against a local server and checks what a start of the app gets from it:
 * the record in LibConsts.manifest, the stored reply, the ads, the promotion strip and the
 * announcement event. initialize() puts the defaults or the stored copy in force at once and sends
 * one request, whose outcome arrives as settle() runs frames. Language, platform and server
 * address reach a run only through the options read at its start, so tests set them first and then
 * call restartApp(). The store outlives such a restart, which lets one run check what an earlier
 * one left behind.
 */
#include "model/manifest_util_ios.h"

#include <gtest/gtest.h>

#include "ads/ad_ios_util.h"
#include "ads/ad_ios_util_video.h"
#include "events/dispatcher.h"
#include "events/zelv_event.h"
#include "model/ad_manifest.h"
#include "model/config_server_fixture.h"
#include "model/promotion_util_ios.h"
#include "runtime/dialogs.h"
#include "runtime/log.h"
#include "utils/mobile.h"
#include "utils/shared_object_util.h"

namespace fw::testing {
namespace {

class ManifestLoaderTest : public ConfigServerTest {
  protected:
    void TearDown() override {
        // The loader belongs to the run, so it must go before the base class ends the runtime.
        loader.reset();
        ConfigServerTest::TearDown();
    }

    // Starts the loader as the root does and lets its request end.
    void load() {
        loader = std::make_shared<ManifestUtil_IOS>();
        loader->initialize("");
        settle();
    }
    // Hides the base version, which is not virtual, so that the loader of the old run is dropped
    // before its runtime ends.
    void restartApp() {
        loader.reset();
        ConfigServerTest::restartApp();
    }
    void seedStore(const std::string& text) {
        // Stores plain text, the same form in which the loader keeps a reply. It survives
        // restartApp(), since ending a run flushes the stores.
        SharedObjectUtil::setProperty(kStoreName, "game_ad_manifest", text);
    }
    void replyManifest(const std::string& body, const std::string& type = "application/json") {
        // Covers only the global Android path; tests for China or for another status call
        // server->reply() themselves.
        server->reply(kManifestPath, {body, type});
    }
    // Valid only once the loader or the test itself has set LibConsts.manifest.
    AdManifest& m() { return *LibConsts.manifest; }

    std::shared_ptr<ManifestUtil_IOS> loader;
};

TEST_F(ManifestLoaderTest, FirstRunAppliesTheServersCopyAndStoresTheRawReply) {
    // Collecting every value, and not just the last, lets the comparison below also prove that the
    // event comes exactly once.
    std::vector<bool> announced;
    Dispatcher::eventDispatcher.addEventListener(ZelvEvent::LOAD_MANIFEST_AD_OK, "test",
                                                 [&](rt::Event& e) {
                                                     auto& z = static_cast<ZelvEvent&>(e);
                                                     // The cast throws unless the event carries a bool,
                                                     // so the type of the payload is checked as well.
                                                     announced.push_back(std::any_cast<bool>(z.params));
                                                 });
    loader = std::make_shared<ManifestUtil_IOS>();
    loader->initialize("");
    // The defaults are in force at once, before the reply.
    EXPECT_FALSE(m().promotion_enable);
    // No frame has run since initialize(), so the reply cannot have been delivered yet.
    EXPECT_TRUE(loader->requestPending());
    EXPECT_FALSE(loader->adsStarted());
    settle();

    EXPECT_EQ(server->requests().front(), kManifestPath);
    EXPECT_TRUE(m().promotion_enable);
    EXPECT_EQ(m().promotion_app_by_country,
              "ru~air.com.pramo.apps.Vornet1|it~air.com.pramo.apps.Vornet3");
    // What is stored is the server's text character for character, not the record written out
    // again.
    EXPECT_EQ(stored(), sampleFile(kManifestPath));
    EXPECT_TRUE(LibConsts.isLoadMinifestOk());
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_TRUE(loader->adsStarted());
    EXPECT_TRUE(ads::AdIosUtil::getInstance().enable);
    EXPECT_TRUE(ads::AdIosUtil::getInstance().listsExist());
    EXPECT_TRUE(ads::AdIosUtil_video::getInstance().listsExist());
    // The sample enables the promotion strip, which asks for its list.
    ASSERT_TRUE(LibConsts.promotion);
    EXPECT_EQ(server->count(kPromotionPath), 1);

    // One request per run, however long it lasts and however often it is asked.
    loader->initialize("");
    // That is 200 seconds of virtual time, during which no second request may be sent.
    runtime->advance(200000);
    EXPECT_EQ(server->count(kManifestPath), 1);
}

// One start of the app and the path that its first request must name.
struct PathCase {
    const char* lang;
    const char* os;
    std::string path;
};

TEST_F(ManifestLoaderTest, RequestPathByLanguageAndPlatform) {
    // Only zh-CN selects the China document; zh-TW shares the global one with the other languages.
    const PathCase cases[] = {
        {"en", "android", kManifestPath},
        {"ru", "android", kManifestPath},
        {"zh-CN", "android", kChinaManifestPath},
        {"zh-TW", "android", kManifestPath},
        // The game sets no App Store id.
        {"en", "ios", "/public/project/ios/config/.manifest.json"},
        {"zh-CN", "ios", "/public/project/ios/config/_china.manifest.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.os);
        // Both values must be set before restartApp(), because options() reads them while the new
        // runtime is built.
        lang = c.lang;
        os = c.os;
        restartApp();
        server->clear();
        // Set after the restart, which resets the process-wide state, and before load(), which
        // builds the address.
        LibConsts.isIOS = Mobile::isIOS();
        load();
        ASSERT_FALSE(server->requests().empty());
        EXPECT_EQ(server->requests().front(), c.path);
    }
}

TEST_F(ManifestLoaderTest, ChinaDefaultsFirstThenTheChinaDocument) {
    lang = "zh-CN";
    restartApp();
    loader = std::make_shared<ManifestUtil_IOS>();
    loader->initialize("");
    // No frame has run yet, so these three values come from the China defaults alone.
    // promotion_enable turning true after settle() then shows the reply laid over them.
    EXPECT_TRUE(m().sequel_app.starts_with("http://app.mi.com/"));
    EXPECT_TRUE(m().ad_enable_banner_baidu);
    EXPECT_FALSE(m().promotion_enable);
    settle();
    EXPECT_TRUE(m().promotion_enable);
    // The China document has no sequel_app: the China default stays.
    EXPECT_TRUE(m().sequel_app.starts_with("http://app.mi.com/"));
    // Only the document is stored, without the China defaults under it, which matters at the next
    // start: see StoredCopyAppliesAtOnceOverTheGlobalDefaults.
    EXPECT_EQ(stored(), sampleFile(kChinaManifestPath));
}

TEST_F(ManifestLoaderTest, StoredCopyAppliesAtOnceOverTheGlobalDefaults) {
    lang = "zh-CN";
    restartApp();
    seedStore(R"({"hints_share": 9})");
    // The test never calls settle(), so all it checks is the state before any reply.
    server->reply(kChinaManifestPath, {"", "text/plain", 500});
    loader = std::make_shared<ManifestUtil_IOS>();
    loader->initialize("");
    EXPECT_EQ(m().hints_share, 9);
    // Keys the copy lacks keep the global defaults, not the China ones.
    EXPECT_EQ(m().sequel_app, "air.com.pramo.apps.Vornet1");
    // True in the China defaults, so false proves that those were not used although the language
    // is zh-CN.
    EXPECT_FALSE(m().ad_enable_banner_baidu);
}

TEST_F(ManifestLoaderTest, AMovedServerIsAskedAtTheNextStart) {
    // The first run receives and stores this address, but its own request has already gone out, so
    // the move shows only after the restart.
    replyManifest(R"({"manifest_url": ")" + serverBase + R"(moved/"})");
    load();
    restartApp();
    server->clear();
    load();
    ASSERT_FALSE(server->requests().empty());
    // The stored base ends in "moved/", and the rest of the path is appended to it as to any other
    // base.
    EXPECT_EQ(server->requests().front(),
              "/public/project/moved/android/config/air.com.pramo.apps.Vornet2.manifest.json");
}

TEST_F(ManifestLoaderTest, OnlyAWebAddressMovesTheServer) {
    for (const char* url : {R"("ftp://127.0.0.1/x/")", R"("file:///etc/")", R"("/public/")", "42",
                            "null", R"(["http://a/"])", R"("http://127.0.0.1/\nTraced Log:\tforged ")",
                            R"("http://127.0.0.1/ x/")", R"("http://127.0.0.1/\u0001/")", R"("http:///public/")",
                            R"("http://")"}) {
        SCOPED_TRACE(url);
        restartApp();
        server->clear();
        replyManifest(std::string(R"({"hints_share": 3, "manifest_url": )") + url + "}");
        rt::LogCapture log;
        load();
        // Only the address is refused: the other key of the same document, hints_share, still
        // takes effect.
        EXPECT_EQ(m().manifest_url, serverBase);
        EXPECT_EQ(m().hints_share, 3);
        EXPECT_TRUE(log.contains("manifest_url is not a web address"));
        // The stored copy is the raw reply, refused address included, so the next start has to
        // turn it down again when it reads the store.
        restartApp();
        server->clear();
        load();
        EXPECT_EQ(server->requests().front(), kManifestPath);
    }
}

// Each way a request can fail, after a good copy was stored by an earlier run.
struct FailureCase {
    const char* name;
    // Runs before the second restart of a case, because it may change serverBase, which a run
    // reads only when it starts.
    std::function<void()> arrange;
};

TEST_F(ManifestLoaderTest, FailedLoadsKeepTheStoredCopyAndStartTheAds) {
    // Declared outside the loop so that it keeps listening while its case runs.
    SilentServer silent;
    const std::string good = R"({"hints_share": 9, "promotion_app_by_country": "en~air.x.Sequel"})";
    // A well-formed object whose text value alone fills the body limit, so the JSON around it
    // pushes it over and only the size can make it fail.
    const std::string big =
        R"({"walkthrough": ")" + std::string(rt::WebClient::kDefaultBodyLimit, 'x') + "\"}";
    // These 100000 brackets are never closed, so the reply is both very deep and malformed.
    const std::string nested(100000, '[');
    const FailureCase cases[] = {
        {"refused", [&] { serverBase = refusingBase(); }},
        {"closed without reply", [&] { serverBase = silent.base(); }},
        {"not found, a page", [&] { server->reply(kManifestPath, {"<html>Not Found</html>", "text/html", 404}); }},
        {"server error, a page", [&] { server->reply(kManifestPath, {"<html>Oops</html>", "text/html", 500}); }},
        {"garbage", [&] { replyManifest("\x01\xff%%%garbage"); }},
        {"truncated JSON", [&] { replyManifest(R"({"hints_share": 1, "ad_enab)"); }},
        {"empty body", [&] { replyManifest(""); }},
        {"HTML", [&] { replyManifest("<html><body>Not here</body></html>", "text/html"); }},
        {"array", [&] { replyManifest("[]"); }},
        {"null", [&] { replyManifest("null"); }},
        {"number", [&] { replyManifest("42"); }},
        {"text", [&] { replyManifest(R"("hints_share")"); }},
        {"over the cap", [&] { replyManifest(big); }},
        {"deeply nested", [&] { replyManifest(nested + R"({"hints_share": 1})"); }},
        {"deeply nested object", [&] {
             // Here all 5000 levels are closed again, about 30000 characters in total and well
             // formed, so it can be refused only for its depth.
             std::string doc;
             for (int i = 0; i < 5000; ++i) doc += R"({"a":)";
             replyManifest(doc + "1" + std::string(5000, '}'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before may have done to the address. The first restart gives a run
        // in which to seed the good copy; the second starts the run under test with that copy
        // stored and the fault in place.
        serverBase = server->base();
        restartApp();
        seedStore(good);
        // Clears the replies of the case before, so it must come before arrange() sets up the new
        // one.
        server->clear();
        c.arrange();
        restartApp();
        std::vector<bool> announced;
        Dispatcher::eventDispatcher.addEventListener(
            ZelvEvent::LOAD_MANIFEST_AD_OK, "test", [&](rt::Event& e) {
                announced.push_back(std::any_cast<bool>(static_cast<ZelvEvent&>(e).params));
            });
        load();
        EXPECT_FALSE(loader->requestPending());
        EXPECT_EQ(stored(), good);
        EXPECT_EQ(m().hints_share, 9);
        EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "air.x.Sequel");
        // A failed load is announced too, once and with false, so listeners are not left waiting;
        // the ads start all the same.
        EXPECT_EQ(announced, std::vector<bool>{false});
        EXPECT_TRUE(loader->adsStarted());
        EXPECT_TRUE(ads::AdIosUtil::getInstance().enable);
        // The next start still has the good copy.
        restartApp();
        serverBase = server->base();
        // Read in a new run, so the copy was kept on disk and not just in memory.
        EXPECT_EQ(stored(), good);
    }
}

// The status code is not looked at: a JSON object is a manifest whatever status came with it.
TEST_F(ManifestLoaderTest, AnObjectWithAnErrorStatusIsAppliedAndStored) {
    const std::string reply = R"({"hints_share": 4, "promotion_app_by_country": "en~air.x.Other"})";
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        restartApp();
        seedStore(R"({"hints_share": 9})");
        server->clear();
        server->reply(kManifestPath, {reply, "application/json", status});
        // The fault-free reply is already in place, and the run under test begins with the older
        // copy stored, so hints_share must go from 9 to 4.
        restartApp();
        std::vector<bool> announced;
        Dispatcher::eventDispatcher.addEventListener(
            ZelvEvent::LOAD_MANIFEST_AD_OK, "test", [&](rt::Event& e) {
                announced.push_back(std::any_cast<bool>(static_cast<ZelvEvent&>(e).params));
            });
        load();
        EXPECT_EQ(m().hints_share, 4);
        EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "air.x.Other");
        // The older copy is replaced, just as after a reply with status 200.
        EXPECT_EQ(stored(), reply);
        EXPECT_EQ(announced, std::vector<bool>{true});
        EXPECT_TRUE(loader->adsStarted());
    }
}

TEST_F(ManifestLoaderTest, FirstRunWithoutNetworkKeepsTheDefaultsAndStoresNothing) {
    serverBase = refusingBase();
    restartApp();
    load();
    // The defaults in force are not written to the store, so the next start is again a first run.
    EXPECT_TRUE(stored().is_null());
    EXPECT_FALSE(LibConsts.isLoadMinifestOk());
    EXPECT_TRUE(ads::AdIosUtil::getInstance().enable);
    // Both records take manifest_url from the settings, so they agree even though this run's
    // server address is unusual.
    EXPECT_EQ(m().toDocument(), AdManifest().toDocument());
    // No strip on a failed load.
    EXPECT_FALSE(LibConsts.promotion);
}

TEST_F(ManifestLoaderTest, ValuesAreConvertedToTheFieldsTypes) {
    replyManifest(R"({"hints_share": "7", "is_show_banner_on_game_view": "false",
                      "interstitial_frequency": 7.9, "ad_enable_all": [true],
                      "walkthrough": {"a": 1}, "app_id": 5, "no_such_key": 1,
                      "ad_enable_interstitial_newnet": true})");
    // This default comes from the settings file, so it is read from a fresh record instead of
    // being written out here.
    const std::string walkthrough = AdManifest().walkthrough;
    load();
    EXPECT_EQ(m().hints_share, 7);
    EXPECT_TRUE(m().is_show_banner_on_game_view);
    EXPECT_EQ(m().interstitial_frequency, 7);
    EXPECT_TRUE(m().ad_enable_all);
    EXPECT_EQ(m().walkthrough, walkthrough);
    EXPECT_EQ(m().app_id, "5");
    EXPECT_FALSE(AdManifest::hasField("ad_enable_interstitial_newnet"));
    // Skipped values and unknown keys do not make the load a failure.
    EXPECT_TRUE(LibConsts.isLoadMinifestOk());
}

TEST_F(ManifestLoaderTest, AReplyLackingAKeyGivesItsGlobalDefaultFromTheNextStart) {
    seedStore(R"({"hints_share": 9})");
    replyManifest(R"({"hints_rate": 2})");
    load();
    // The stored 9 was applied before the reply came, and a reply without the key leaves it alone.
    // The store now holds only that reply, so after the restart nothing sets hints_share and it is
    // back at its default of 5.
    EXPECT_EQ(m().hints_share, 9);
    restartApp();
    load();
    EXPECT_EQ(m().hints_share, 5);
}

// A promotion list, the device language, the target expected for that language and the number of
// entries the parsed table holds.
struct TargetCase {
    const char* list;
    const char* language;
    std::optional<std::string> target;
    size_t entries;
};

TEST_F(ManifestLoaderTest, PerLanguagePromotionTargets) {
    // Entries are separated by "|", and language and target by "~". An entry needs exactly one
    // "~": "it~air.a~air.b" has two and is dropped, and "ru" has none. In "|||~" the empty pieces
    // are skipped, while the lone "~" still counts as one entry, with both sides empty.
    const TargetCase cases[] = {
        {"ru~air.com.pramo.apps.Vornet1|it~air.a~air.b|", "ru", "air.com.pramo.apps.Vornet1", 1},
        {"ru~air.com.pramo.apps.Vornet1|it~air.a~air.b|", "it", std::nullopt, 1},
        {"ru~air.com.pramo.apps.Vornet1", "en", std::nullopt, 1},
        {"en~http://example.com/sequel", "en", "http://example.com/sequel", 1},
        {"|||~", "en", std::nullopt, 1},
        {"ru", "ru", std::nullopt, 0},
        {"", "ru", std::nullopt, 0},
    };
    // The loader is not initialized, so no request is sent; updateAdManifest() is called directly
    // and needs a record to write into.
    loader = std::make_shared<ManifestUtil_IOS>();
    LibConsts.manifest = std::make_shared<AdManifest>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " on " + c.language);
        // Targets pile up within a run, so without this reset one case would see those of the
        // cases before it.
        ManifestUtil_IOS::resetStatics();
        runtime->device().language = c.language;
        m().promotion_app_by_country.clear();
        ASSERT_TRUE(loader->updateAdManifest(rt::writeJson({{"promotion_app_by_country", c.list}})));
        EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, c.target);
        const auto& v = ManifestUtil_IOS::vector_promotion_app_by_country;
        EXPECT_EQ(v ? v->size() : 0, c.entries);
    }
}

TEST_F(ManifestLoaderTest, TargetsAreNeverRemovedInARun) {
    loader = std::make_shared<ManifestUtil_IOS>();
    LibConsts.manifest = std::make_shared<AdManifest>();
    loader->updateAdManifest(R"({"promotion_app_by_country": "en~air.first|ru~air.other"})");
    // The second list names only ru, whose target changes from air.other to air.third. The en
    // entry of the first list stays, and with it the current target.
    loader->updateAdManifest(R"({"promotion_app_by_country": "ru~air.third"})");
    EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "air.first");
    EXPECT_EQ(ManifestUtil_IOS::vector_promotion_app_by_country->at("ru"), "air.third");
    // A document without the key finds the same target again from the record's value.
    loader->updateAdManifest(R"({"hints_share": 1})");
    EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "air.first");
}

TEST_F(ManifestLoaderTest, BannerOnTheGameViewAtOnceAndEveryMinuteWhileInFront) {
    replyManifest(R"({"is_show_banner_on_game_view": true})");
    // Must exist before load(), since the first banner is shown while the reply is handled.
    rt::LogCapture log;
    // Counts over the whole log so far, so the numbers below are running totals.
    auto banners = [&] {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.starts_with("[Ios AdManager]\tshowBanner")) ++n;
        return n;
    };
    load();
    EXPECT_TRUE(ManifestUtil_IOS::is_already_show_banner_at_first);
    EXPECT_EQ(banners(), 1);
    EXPECT_TRUE(loader->bannerTimerRunning());
    runtime->advance(60000);
    EXPECT_EQ(banners(), 2);
    // The timer goes on while the app is in the background but shows nothing, and the skipped
    // banner is not made up for: the next minute in front brings the total to 3, not 4.
    LibConsts.isActvated = false;
    runtime->advance(60000);
    EXPECT_EQ(banners(), 2);
    LibConsts.isActvated = true;
    runtime->advance(60000);
    EXPECT_EQ(banners(), 3);
}

TEST_F(ManifestLoaderTest, AdsOffStartsNoManagerButStillOffersTheStartDialog) {
    replyManifest(R"({"ad_enable_all": false, "is_show_banner_on_game_view": true,
                      "is_show_promotion_on_start": true})");
    load();
    EXPECT_FALSE(ads::AdIosUtil::getInstance().enable);
    EXPECT_FALSE(ads::AdIosUtil::getInstance().listsExist());
    EXPECT_FALSE(ads::AdIosUtil_video::getInstance().listsExist());
    // The document asks for a banner on the game view, yet ad_enable_all set to false outweighs
    // it.
    EXPECT_FALSE(loader->bannerTimerRunning());
    const rt::Dialog* d = runtime->service<rt::Dialogs>().current();
    ASSERT_TRUE(d);
    // The title ends with the English app name that configureLikeTheGame() sets.
    EXPECT_EQ(d->title, "Next Vornet 2?");
}

TEST_F(ManifestLoaderTest, NoStripWhileTheManifestDoesNotEnableIt) {
    // The sample document enables the strip, so this reply has to take its place; the list must
    // then not even be requested.
    replyManifest(R"({"promotion_enable": false})");
    load();
    EXPECT_FALSE(LibConsts.promotion);
    EXPECT_EQ(server->count(kPromotionPath), 0);
}

}  // namespace
}  // namespace fw::testing

/*
 * Loads the settings file in its shipped, replaced and spoiled forms and compares the record read
 * from it, or the error returned, with what the JSON itself holds. The fixture's path decides
 * which file a runtime is given, so a test sets it, builds the runtime anew and only then calls
 * the loader. Further tests check that secret values are masked in log lines and that no value of
 * the file is repeated in the project's source folders.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/framework_fixture.h"
#include "runtime/log.h"

namespace fw {
namespace {

// Binary mode keeps the bytes as they stand on disk. A file that can't be opened gives an empty
// string, not an error.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parsed afresh on every call, so a test may edit its document without changing what the next
// caller sees.
rt::Json shipped() {
    return rt::Json::parse(readAll(testing::sourceDir() / "assets/settings.json"));
}

class SettingsTest : public testing::FrameworkTest {
  protected:
    // Read by options() when a runtime is built; setting it later doesn't affect a runtime that
    // already exists.
    std::filesystem::path custom;
    rt::RuntimeOptions options() override {
        auto o = FrameworkTest::options();
        o.settings = custom;
        return o;
    }
    // Starts with a settings file of this text in place of the shipped one.
    std::optional<std::string> startWith(const std::string& text) {
        custom = folder.path / "custom-settings.json";
        // The stream is a temporary, flushed and closed at the end of this statement, before the
        // loader opens the file.
        std::ofstream(custom, std::ios::binary) << text;
        // Destroyed first, since the assignment alone would build the new runtime while the old
        // one still lived.
        runtime.reset();
        runtime = std::make_unique<rt::Runtime>(options());
        return loadSettings(*runtime);
    }
};

TEST_F(SettingsTest, TheShippedFileHoldsTheKeysAndTheServer) {
    // Expected values are taken from the file rather than written out here, as the last test
    // forbids any copy of them in the sources.
    const rt::Json doc = shipped();
    EXPECT_EQ(settings().analyticsKeyAndroid, doc["analytics_key_android"]);
    EXPECT_EQ(settings().analyticsKeyAndroid.size(), 20u);
    EXPECT_TRUE(settings().configurationServer.ends_with("/public/project/"));
    EXPECT_EQ(settings().manifestTexts.at("ad_id2_chartboost"),
              doc["ad_manifest"]["ad_id2_chartboost"]);
    EXPECT_EQ(settings().manifestTextsChina.size(), 2u);
}

TEST_F(SettingsTest, TheOptionsFileReplacesTheShippedOne) {
    rt::Json doc = shipped();
    doc["configuration_server"] = "http://127.0.0.1:9/public/project/";
    ASSERT_EQ(startWith(doc.dump()), std::nullopt);
    EXPECT_EQ(settings().configurationServer, "http://127.0.0.1:9/public/project/");
}

TEST_F(SettingsTest, AMissingOrBrokenFileIsAClearError) {
    // The path is set by hand because startWith() would create the file.
    custom = folder.path / "absent.json";
    runtime.reset();
    runtime = std::make_unique<rt::Runtime>(options());
    auto err = loadSettings(*runtime);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("absent.json"), std::string::npos) << *err;
    EXPECT_FALSE(runtime->service<Settings>().loaded);

    // Each text made here is the shipped document with a single edit, so the error can be put down
    // to that edit.
    const auto broken = [](auto edit) {
        rt::Json doc = shipped();
        edit(doc);
        return doc.dump();
    };
    // Pairs of a file's text and the words its error must contain; a dotted name points to a key
    // inside a section. The server addresses fail in turn for their scheme, a missing final slash,
    // a line break and an empty host.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"configuration_server\": ", "not JSON"},
        {"[]", "not a JSON object"},
        {broken([](rt::Json& d) { d.erase("analytics_key_android"); }), "analytics_key_android"},
        {broken([](rt::Json& d) { d["analytics_key_android"] = 5; }), "analytics_key_android"},
        {broken([](rt::Json& d) { d["app_store_affiliate_token"] = "k4Rw7"; }), "app_store_affiliate_token"},
        {broken([](rt::Json& d) { d["app_store_affiliate_token"] = "k4Rw7/"; }), "app_store_affiliate_token"},
        {broken([](rt::Json& d) { d["configuration_server"] = "ftp://host/"; }),
         "configuration_server"},
        {broken([](rt::Json& d) { d["configuration_server"] = "http://host/public/project"; }),
         "configuration_server"},
        {broken([](rt::Json& d) { d["configuration_server"] = "http://host/\npublic/"; }),
         "configuration_server"},
        {broken([](rt::Json& d) { d["configuration_server"] = "http:///public/"; }), "configuration_server"},
        {broken([](rt::Json& d) { d["ad_manifest"].erase("ad_id2_admob"); }),
         "ad_manifest.ad_id2_admob"},
        {broken([](rt::Json& d) { d["ad_manifest"]["ad_id1_baidu"] = ""; }),
         "ad_manifest.ad_id1_baidu"},
        {broken([](rt::Json& d) { d["ad_manifest"]["ad_enable_all"] = "false"; }),
         "ad_manifest.ad_enable_all"},
        {broken([](rt::Json& d) { d["ad_manifest_china"] = "x"; }), "ad_manifest_china"},
        {broken([](rt::Json& d) { d["affiliate"] = "x"; }), "affiliate"},
    };
    for (const auto& [text, mention] : cases) {
        auto e = startWith(text);
        ASSERT_TRUE(e) << text;
        EXPECT_NE(e->find("custom-settings.json"), std::string::npos) << *e;
        EXPECT_NE(e->find(mention), std::string::npos) << *e;
        EXPECT_FALSE(runtime->service<Settings>().loaded) << *e;
    }
}

// The keys, ids and signatures are secret, and no log line shows them once the file is loaded;
// the server, the links and the affiliate token of the review link are not.
TEST_F(SettingsTest, KeysIdsAndSignaturesAreSecretAndMaskedInEveryLine) {
    const rt::Json doc = shipped();
    std::vector<std::string> expected = {doc["analytics_key_android"]};
    for (const auto& [key, value] : doc["ad_manifest"].items())
        if (key != "walkthrough") expected.push_back(value);
    std::vector<std::string> found = secretValues(settings());
    // Both lists are sorted, so the order doesn't matter but a missing, extra or doubled value
    // does.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    // The analytics key and 15 manifest values; walkthrough isn't counted.
    EXPECT_EQ(found.size(), 16u);

    rt::LogCapture log;
    const std::string key = doc["analytics_key_android"];
    const std::string signature = doc["ad_manifest"]["ad_id2_chartboost"];
    rt::traceLine("key " + key + " signature " + signature + " server " + settings().configurationServer);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "key " + rt::masked(key) + " signature " + rt::masked(signature) + " server " +
                                  settings().configurationServer);
    rt::clearSecrets();
}

// Every value of the settings file lives there alone: no source, test or server file repeats it.
TEST_F(SettingsTest, NoOtherFileOfTheProjectHoldsAKey) {
    const rt::Json doc = shipped();
    std::vector<std::string> secrets = {doc["analytics_key_android"], doc["app_store_affiliate_token"]};
    for (const auto& section : {"ad_manifest", "ad_manifest_china"})
        for (const auto& [key, value] : doc[section].items()) secrets.push_back(value);
    for (const auto& dir : {"src", "apps", "tests", "bench", "server"}) {
        // The directory iterator throws on a path that doesn't exist, so absent folders are passed
        // over.
        if (!std::filesystem::exists(testing::sourceDir() / dir)) continue;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(testing::sourceDir() / dir)) {
            if (!entry.is_regular_file()) continue;
            const std::string text = readAll(entry.path());
            // A failure names the file and only the length of the value, so the test's own output
            // doesn't reveal it.
            for (const auto& s : secrets)
                EXPECT_EQ(text.find(s), std::string::npos)
                    << entry.path() << " holds " << s.size() << " characters of a setting";
        }
    }
}

}  // namespace
}  // namespace fw

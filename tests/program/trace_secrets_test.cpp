/*
 * Plays a level in the real program and searches its combined standard output and error for the
 * values in the settings file. It first proves that the full values are absent, then that certain
 * trace lines appear with the masked values in their place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "program/shell.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace {

// Level 1 played with --trace shows none of the settings' secret values, and shows the masked
// forms of those it prints: the analytics key, the AdMob unit, the Chartboost id and signature
// and the Baidu keys.
TEST(TraceSecrets, LevelOnePlayedWithTraceShowsTheKeysOnlyMasked) {
    const std::filesystem::path source(ESCAPE_SOURCE_DIR);
    std::ifstream in(source / "assets/settings.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const auto settings = rt::parseJson(ss.str());
    ASSERT_TRUE(settings) << settings.error;
    const rt::Json& doc = *settings.value;

    std::string out;
    // The run has to succeed first: a program that stopped early would print no secrets and pass
    // the absence checks for nothing.
    ASSERT_EQ(programtest::runEscape("--headless --trace --script " + (source / "tests/play/level01.play").string(), out),
              0)
        << out;
    std::vector<std::string> secrets = {doc["analytics_key_android"]};
    for (const auto& [key, value] : doc["ad_manifest"].items())
        if (key != "walkthrough") secrets.push_back(value);
    // A failure names only the length of the value, so the test's own output does not reveal it.
    for (const auto& s : secrets) EXPECT_EQ(out.find(s), std::string::npos) << "the trace shows a secret of " << s.size() << " characters";

    const auto& m = doc["ad_manifest"];
    for (const char* shown :
         {"[analytics] startSession [\"%analytics\"]", "[ad] baidu setKeys [\"%baidu1\",\"%baidu2\"]",
          "[ad] admob admobInitInterstitial [\"%admob2\"]", "[Admob native]\tinterstitial ad unit \"%admob2\"",
          "[ad] chartboost initInterstitial [\"%chartboost1\",\"%chartboost2\"]",
          "[Chartboost native]\tstarted with app id \"%chartboost1\""}) {
        std::string line = shown;
        const std::pair<const char*, std::string> values[] = {
            {"%analytics", doc["analytics_key_android"]}, {"%baidu1", m["ad_id1_baidu"]},
            {"%baidu2", m["ad_id2_baidu"]}, {"%admob2", m["ad_id2_admob"]},
            {"%chartboost1", m["ad_id1_chartboost"]}, {"%chartboost2", m["ad_id2_chartboost"]}};
        // Each placeholder is replaced wherever it stands, so the Baidu line gets both its keys.
        // No placeholder may be the beginning of another, or the shorter would be replaced inside
        // the longer.
        for (const auto& [name, value] : values)
            for (size_t at; (at = line.find(name)) != std::string::npos;)
                line.replace(at, std::string(name).size(), rt::masked(value));
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
}

}  // namespace

/*
 * Checks how the addresses of the manifest, the promotion list and the logos are built from an app
 * id and flags, and which server addresses are accepted as a base. The later tests turn the same
 * addresses into paths inside the sample server tree and read the files found there. A change to
 * an address format therefore needs a matching move of the sample files.
 */
#include "model/config_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/ad_manifest.h"
#include "model/framework_fixture.h"
#include "runtime/log.h"

namespace fw {
namespace {

using ConfigServerTest = testing::FrameworkTest;

constexpr const char* kApp = "air.com.pramo.apps.Vornet2";

TEST_F(ConfigServerTest, AddressesFollowPlatformLanguageAndDevice) {
    const std::string base = configurationServer();
    // Only manifestAddress takes a base, so only the manifest can move to another server; the
    // promotion addresses are expected under the configured one.
    const std::string moved = "http://10.0.0.7/public/project/";
    EXPECT_EQ(manifestAddress(base, kApp, false, false),
              base + "android/config/air.com.pramo.apps.Vornet2.manifest.json");
    EXPECT_EQ(manifestAddress(moved, kApp, false, true),
              moved + "android/config/air.com.pramo.apps.Vornet2_china.manifest.json");
    EXPECT_EQ(manifestAddress(base, "123456789", true, false),
              base + "ios/config/123456789.manifest.json");
    // An empty id is not refused: the file name is then just the China suffix and the extension.
    EXPECT_EQ(manifestAddress(base, "", true, true), base + "ios/config/_china.manifest.json");
    EXPECT_EQ(promotionListAddress(kApp, false),
              base + "android/promotion/air.com.pramo.apps.Vornet2.json");
    EXPECT_EQ(promotionListAddress("123456789", true), base + "ios/promotion/123456789.json");
    // The flag picks the picture size here, 72 or 114, and not the platform folder.
    EXPECT_EQ(promotionLogoAddress("air.com.pramo.apps.Vornet1", false),
              base + "logo/air.com.pramo.apps.Vornet1/72.png");
    EXPECT_EQ(promotionLogoAddress("air.com.pramo.apps.Vornet1", true),
              base + "logo/air.com.pramo.apps.Vornet1/114.png");
}

TEST_F(ConfigServerTest, DownloadedTextsCannotLeaveTheirPlace) {
    const std::string base = configurationServer();
    // The id must stay a single path segment, so "/", "?", "=" and "#" are percent-encoded.
    EXPECT_EQ(promotionLogoAddress("../../admin?x=1#", false),
              base + "logo/..%2F..%2Fadmin%3Fx%3D1%23/72.png");
    // Dots inside an id stay plain, but a text of just two dots would name the parent folder, so
    // here they are encoded too.
    EXPECT_EQ(promotionLogoAddress("..", false), base + "logo/%2E%2E/72.png");
    EXPECT_EQ(promotionLogoAddress("a b", true), base + "logo/a%20b/114.png");

    // A refused base is logged and replaced by the configured one, so the caller still gets a
    // usable address.
    rt::LogCapture log;
    EXPECT_EQ(manifestAddress("file:///etc/", kApp, false, false),
              base + "android/config/air.com.pramo.apps.Vornet2.manifest.json");
    EXPECT_EQ(manifestAddress("", kApp, false, false),
              base + "android/config/air.com.pramo.apps.Vornet2.manifest.json");
    // A stored copy from before addresses were parsed may hold one that curl would refuse.
    EXPECT_EQ(manifestAddress("http://a/\n", kApp, false, false),
              base + "android/config/air.com.pramo.apps.Vornet2.manifest.json");
    EXPECT_TRUE(log.contains("Error Log:\tmanifestAddress"));
}

TEST(ManifestAddress, OnlyAnHttpAddressWithAHostAndNoBlanksOrControlsIsTaken) {
    // A port, a bracketed IPv6 host, a user part and an address without a path are all accepted.
    for (const char* url : {"http://127.0.0.1:8080/public/project/", "https://config.example.com/p/",
                            "http://[::1]:8080/", "http://example.com", "https://user@example.com:443/a/?x=1"})
        EXPECT_TRUE(isManifestAddress(url)) << url;
    // Refused are blanks and control characters at any place, an absent host, a port that is no
    // number or is above 65535, and any scheme not written as lower-case http or https. Failures
    // are printed escaped, since some of these texts would break up the output.
    for (const char* url : {"http://a/\nTraced Log:\tforged ", "http://a/\r\n", "http://a b/", "http://a/ b/",
                            "http://a/\tb", "http://a/\x1b[2J", "http://a/\x7f", "http://", "http:///public/",
                            "https://:8080/", "http://a:99999/", "http://a:port/", "HTTP://a/", "ftp://a/",
                            "file:///etc/", "/public/", "", "http:/a/", "http://[::1/"})
        EXPECT_FALSE(isManifestAddress(url)) << rt::escapeControls(url);
    EXPECT_FALSE(isManifestAddress(std::string_view("http://a/\0b/", 12)));
}

// The sample server tree answers every address that the app builds, with documents it can read.
class SampleServerTest : public testing::FrameworkTest {
  protected:
    // The file that a static web server rooted at server/ gives for an address.
    static std::filesystem::path fileFor(const std::string& address) {
        // Skips the three characters of "://", so that the next slash found is the one that begins
        // the path.
        const size_t host = address.find("://") + 3;
        return testing::sourceDir() / "server" / address.substr(address.find('/', host) + 1);
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        // ASSERT cannot be used in a function that returns a value, so an unreadable file is
        // reported here and the caller goes on with empty text.
        EXPECT_TRUE(in) << p;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(SampleServerTest, ManifestsHoldOnlyFieldsOfTheirTypes) {
    for (bool china : {false, true}) {
        const auto parsed = rt::parseJson(
            read(fileFor(manifestAddress(configurationServer(), kApp, false, china))));
        ASSERT_TRUE(parsed && parsed.value->is_object()) << china;
        AdManifest fresh;
        for (const auto& [key, value] : parsed.value->items()) {
            ASSERT_TRUE(AdManifest::hasField(key)) << key;
            // A fresh record's default shows which JSON type the field has.
            const rt::Json field = fresh.get(key);
            // A fraction such as 7.9 fails here, although apply() would accept it and cut it to 7.
            if (field.is_number())
                EXPECT_TRUE(value.is_number_integer()) << key;
            else
                EXPECT_EQ(value.type(), field.type()) << key;
        }
        EXPECT_FALSE(parsed.value->contains("manifest_url"))
            << "the server must not move itself away from tests";
        // The loop flag doubles as the expected value: the sample turns this banner on for China
        // only.
        EXPECT_EQ(parsed.value->at("ad_enable_banner_baidu"), china);
    }
}

TEST_F(SampleServerTest, ThePromotionListAndEachLogoAreServed) {
    const auto parsed = rt::parseJson(read(fileFor(promotionListAddress(kApp, false))));
    ASSERT_TRUE(parsed && parsed.value->contains("apps"));
    const rt::Json& apps = parsed.value->at("apps");
    ASSERT_GE(apps.size(), 2u);
    for (const auto& app : apps) {
        ASSERT_TRUE(app.contains("id") && app["id"].is_string());
        EXPECT_TRUE(app.contains("name_en") && app.contains("name_cn"));
        for (const auto& [ipad, size] : {std::pair{false, 72u}, std::pair{true, 114u}}) {
            const std::string png =
                read(fileFor(promotionLogoAddress(app["id"].get<std::string>(), ipad)));
            // A PNG begins with an 8-byte signature, then the header chunk's 4-byte length and
            // 4-byte name, then 4 bytes each of width and height: 24 bytes in all.
            ASSERT_GE(png.size(), 24u);
            EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
            // Going through unsigned char keeps bytes above 127 from being sign-extended before
            // the shifts.
            const auto byte = [&](size_t i) {
                return static_cast<unsigned>(static_cast<unsigned char>(png[i]));
            };
            // The width is stored with its highest byte first, so 72 reads as 0, 0, 0, 72.
            EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), size);
        }
    }
}

}  // namespace
}  // namespace fw

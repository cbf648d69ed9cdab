/*
 * Checks how the runtime's options become the device facts a program can read, and how a screen
 * size is parsed from text. The facts are computed by deviceFactsFor from the options alone, so
 * most cases need no runtime; one test then builds a Runtime to see that it carries the same
 * facts.
 */
#include "runtime/device.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace rt {
namespace {

TEST(DeviceFacts, FollowTheCommandLinesDeviceOptions) {
    struct Case {
        const char* what;
        RuntimeOptions options;
        const char* version;
        const char* manufacturer;
        const char* os;
        int width;
        int height;
    };
    // Width and height default to 0, which stands for no size asked for.
    auto opts = [](std::string os, std::string osVersion, std::string model,
                   std::string manufacturer, int w = 0, int h = 0) {
        RuntimeOptions o;
        o.os = std::move(os);
        o.osVersion = std::move(osVersion);
        o.model = std::move(model);
        o.manufacturer = std::move(manufacturer);
        o.screenWidth = w;
        o.screenHeight = h;
        return o;
    };
    // An explicit value wins over what the system or model implies: the iPad row gets 1024 by 768
    // from its model, while the iPod row keeps the 960 by 640 it was given. A size counts only
    // when both sides are set, so 800 by 0 falls back to 1280 by 720.
    const Case cases[] = {
        {"android phone", opts("android", "", "", ""), "AND 14,0,0,179", "Android Linux",
         "Linux 3.4.0-perf", 1280, 720},
        {"android kernel", opts("android", "3.10.49", "", ""), "AND 14,0,0,179", "Android Linux",
         "Linux 3.10.49", 1280, 720},
        {"iphone", opts("ios", "", "", ""), "IOS 14,0,0,179", "iOS",
         "iPhone OS 7.0.4 iPhone6,1", 1136, 640},
        {"old ipad", opts("ios", "6.1.3", "iPad2,5", ""), "IOS 14,0,0,179", "iOS",
         "iPhone OS 6.1.3 iPad2,5", 1024, 768},
        {"ipod", opts("ios", "5.1.1", "iPod4,1", "", 960, 640), "IOS 14,0,0,179", "iOS",
         "iPhone OS 5.1.1 iPod4,1", 960, 640},
        {"other maker", opts("android", "", "", "Generic Linux", 800, 480), "AND 14,0,0,179",
         "Generic Linux", "Linux 3.4.0-perf", 800, 480},
        {"half a screen size", opts("android", "", "", "", 800, 0), "AND 14,0,0,179",
         "Android Linux", "Linux 3.4.0-perf", 1280, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DeviceFacts d = deviceFactsFor(c.options);
        EXPECT_EQ(d.version, c.version);
        EXPECT_EQ(d.manufacturer, c.manufacturer);
        EXPECT_EQ(d.os, c.os);
        EXPECT_EQ(d.screenWidth, c.width);
        EXPECT_EQ(d.screenHeight, c.height);
    }
}

TEST(DeviceFacts, AnIpadScreenHasTheTabletRatio) {
    RuntimeOptions o;
    o.os = "ios";
    o.model = "iPad3,4";
    const DeviceFacts d = deviceFactsFor(o);
    // Screens are described lying on their side, so the ratio is height over width, 0.75. The cast
    // keeps the division from being done in integers.
    EXPECT_EQ(static_cast<double>(d.screenHeight) / d.screenWidth, 768.0 / 1024.0);
}

TEST(DeviceFacts, TheRuntimeCarriesThem) {
    // Declared before the runtime so that it is destroyed after it, and the data folder outlasts
    // its user.
    testing::TempFolder folder;
    RuntimeOptions o;
    o.dataDir = folder.path;
    o.os = "ios";
    o.lang = "zh-CN";
    o.arch = "x86";
    Runtime runtime(o);
    EXPECT_EQ(runtime.device().os, "iPhone OS 7.0.4 iPhone6,1");
    EXPECT_EQ(runtime.device().language, "zh-CN");
    EXPECT_EQ(runtime.device().cpuArchitecture, "x86");
}

TEST(ScreenSize, ReadsWidthByHeightAndRefusesEverythingElse) {
    const auto size = parseScreenSize("1024x768");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1024);
    EXPECT_EQ(size->height, 768);
    // Both ends of the accepted range, 1 and 16384; 0 and 16385 are among the refusals below.
    ASSERT_TRUE(parseScreenSize("1x16384"));
    // Nothing but plain digits around one small x may pass. The twenty-digit width has to be
    // refused as too large and not wrap round to a size that looks valid.
    for (const char* bad : {"",          "x",
                            "1024",      "1024x",
                            "x768",      "1024x768x2",
                            "-1x5",      "+1x5",
                            " 1x1",      "1x1 ",
                            "0x5",       "5x0",
                            "16385x1",   "99999999999999999999x1",
                            "1024X768",  "1e3x5",
                            "1024 x768", "0x0010",
                            "12.5x10",   "axb"}) {
        EXPECT_FALSE(parseScreenSize(bad)) << '"' << bad << '"';
    }
    // The explicit length keeps the zero byte and what follows it. As a plain C string the text
    // would end after "12" and be refused merely for having no x.
    EXPECT_FALSE(parseScreenSize(std::string_view("12\0x5", 5)));
}

}  // namespace
}  // namespace rt

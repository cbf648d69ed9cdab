/*
 * These tests write device texts into the runtime's simulated device and check how DeviceUtil,
 * Mobile and LocationUtil classify them. The model tests parse the os text, the platform tests use
 * version and manufacturer, and the region test uses language. One runtime serves all cases of a
 * table, so each answer has to follow the text set just before it.
 */
#include "utils/device_util.h"

#include <gtest/gtest.h>

#include "model/framework_fixture.h"
#include "utils/location_util.h"
#include "utils/mobile.h"

namespace fw {
namespace {

using DeviceUtilTest = testing::FrameworkTest;

TEST_F(DeviceUtilTest, AppleModelsAreLowUpToTheirFamilysGeneration) {
    struct Case {
        const char* os;
        bool low;
        bool ipad;
    };
    // The generation is the number after the family name, and each family has its own border:
    // iPad2, iPhone3 and iPod4 are low, while iPad3, iPhone4 and iPod5 are not. The number is read
    // whole, so iPad11 counts as 11 and not as 1, and one too long for an integer type still
    // counts as new. A missing or malformed number makes the device low, yet an iPad is still
    // recognised by its family name.
    const Case cases[] = {
        {"iPhone OS 6.1.3 iPad2,5", true, true},
        {"iPhone OS 7.0 iPad3,4", false, true},
        {"iPhone OS 10.3.1 iPad11,3", false, true},
        {"iPhone OS 6.0 iPhone3,1", true, false},
        {"iPhone OS 7.0.4 iPhone4,1", false, false},
        {"iPhone OS 11.0 iPhone10,3", false, false},
        {"iPhone OS 5.1 iPod4,1", true, false},
        {"iPhone OS 6.1 iPod5,1", false, false},
        {"iPhone OS 7.0 iPhone99999999999999999999999,1", false, false},
        // Short and malformed texts: low, never a failure.
        {"", true, false},
        {"iPhone", true, false},
        {"iPhone OS", true, false},
        {"iPhone OS 7.0", true, false},
        {"iPhone OS 7.0 ", true, false},
        {"iPhone OS 7.0 iPad", true, true},
        {"iPhone OS 7.0 iPad,1", true, true},
        {"iPhone OS 7.0 iPadX,1", true, true},
        {"iPhone OS 7.0 iPad-4,1", true, true},
        {"iPhone OS 7.0 iPhone5", false, false},
        {"iPhone  OS 7.0 iPhone6,1", true, false},
        {"iPhone OS 7.0 Watch3,1", true, false},
        {"Linux 3.4.0-perf", true, false},
        {"Mac OS 10.9 iPad4,1", true, false},
    };
    for (const auto& c : cases) {
        runtime->device().os = c.os;
        EXPECT_EQ(DeviceUtil::isLowAppleProduct(), c.low) << '"' << c.os << '"';
        EXPECT_EQ(DeviceUtil::isIpad(), c.ipad) << '"' << c.os << '"';
    }
}

TEST_F(DeviceUtilTest, AnAndroidDeviceIsAlwaysLowAndNeverAnIpadWhateverItsScreen) {
    // A screen of tablet size, to show that size plays no part in the answer.
    runtime->device().screenWidth = 1024;
    runtime->device().screenHeight = 768;
    EXPECT_TRUE(DeviceUtil::isAndroid());
    EXPECT_FALSE(DeviceUtil::isIOS());
    EXPECT_TRUE(DeviceUtil::isLowAppleProduct());
    EXPECT_FALSE(DeviceUtil::isIpad());
    EXPECT_FALSE(Mobile::isIOS());
}

TEST_F(DeviceUtilTest, PlatformTestsReadTheVersionAndManufacturerTexts) {
    runtime->device().version = "IOS 14,0,0,179";
    runtime->device().manufacturer = "Maker iOS";
    EXPECT_TRUE(DeviceUtil::isIOS());
    EXPECT_FALSE(DeviceUtil::isAndroid());
    EXPECT_TRUE(Mobile::isIOS());
    // Shorter than the "IOS" the first half used. It matches neither platform, so isAndroid is not
    // simply the opposite of isIOS.
    runtime->device().version = "IO";
    runtime->device().manufacturer = "";
    EXPECT_FALSE(DeviceUtil::isIOS());
    EXPECT_FALSE(DeviceUtil::isAndroid());
    EXPECT_FALSE(Mobile::isIOS());
}

TEST_F(DeviceUtilTest, OnlyZhCnIsChina) {
    // The match is exact and case-sensitive: "zh-cn" and the bare "zh" both fail. The language
    // itself is passed through unchanged, even when empty.
    const std::pair<const char*, bool> cases[] = {
        {"zh-CN", true},  {"zh", false}, {"zh-Hans", false}, {"zh-TW", false},
        {"zh-cn", false}, {"", false},   {"en", false},
    };
    for (const auto& [lang, china] : cases) {
        runtime->device().language = lang;
        EXPECT_EQ(LocationUtil::language(), lang);
        EXPECT_EQ(LocationUtil::isLocatedInChina(), china) << lang;
    }
}

}  // namespace
}  // namespace fw

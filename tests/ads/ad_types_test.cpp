// The ad layer's shared types.
#include <gtest/gtest.h>

#include <limits>

#include "ads/ad_event.h"
#include "ads/ad_platform.h"
#include "ads/ad_platform_event.h"
#include "ads/ad_size.h"

namespace {

// The negative row tells cutting from rounding: -1.7 must give -1, where rounding to the nearest
// would give -2.
TEST(AdSize, DefaultsAndCutsFractions) {
    struct Case {
        ads::AdSize size;
        int width;
        int height;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {ads::AdSize(), 320, 50},
        {ads::AdSize(320.9, 50.2), 320, 50},
        {ads::AdSize(-1.7, -2.2), -1, -2},
        // No 32-bit form: not a number is 0, beyond the range the nearest limit.
        {ads::AdSize(std::numeric_limits<double>::quiet_NaN(), 1e12), 0, std::numeric_limits<std::int32_t>::max()},
        {ads::AdSize(-inf, inf), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    };
    // EXPECT keeps the loop going after a mismatch, so one run checks the whole table.
    for (const auto& c : cases) {
        EXPECT_EQ(c.size.width, c.width);
        EXPECT_EQ(c.size.height, c.height);
    }
}

TEST(AdSize, EqualsAPresentSizeOfTheSameWidthAndHeight) {
    const ads::AdSize size(468, 60);
    // An absent size equals no size and must not be read as the 320 by 50 default.
    EXPECT_FALSE(size.equals(std::nullopt));
    // The fraction is cut when the size is built, so 468.5 compares as 468.
    EXPECT_TRUE(size.equals(ads::AdSize(468.5, 60)));
    EXPECT_FALSE(size.equals(ads::AdSize(468, 61)));
    // Swapped sides must differ, which a comparison by area would miss.
    EXPECT_FALSE(size.equals(ads::AdSize(60, 468)));
}

TEST(AdTypes, NamesAndEvents) {
    // The value is spelled differently from the constant's name, so the exact text is pinned here.
    EXPECT_EQ(ads::AdPlatform::PLAYHAVEN, "playheaven");

    const ads::AdEvent plain(ads::AdEvent::onBannerDismiss);
    // An event built from its type alone carries no payload, rather than an empty one.
    EXPECT_FALSE(plain.data.has_value());
    const ads::AdPlatformEvent dispose(ads::AdPlatformEvent::AD_PLATFORM_DISPOSE);
    EXPECT_EQ(dispose.type(), "ad_platform_dispose");
    EXPECT_FALSE(dispose.params.has_value());
}

}  // namespace

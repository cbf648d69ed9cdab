#pragma once
// Banner size kinds (indexes into an adapter's table of five sizes) and the banner size value.
#include <cstdint>
#include <limits>
#include <optional>

namespace ads {

class AdSize {
public:
    static constexpr int PHONE_PORTRAIT = 0;
    static constexpr int PHONE_LANDSCAPE = 1;
    static constexpr int PAD_PORTRAIT = 2;
    static constexpr int PAD_LANDSCAPE = 3;
    static constexpr int IAB_MRECT = 4;

    // A fraction is cut off on storing.
    constexpr AdSize(double w = 320, double h = 50) : width(toInt(w)), height(toInt(h)) {}

    // True for a present size of the same width and height.
    constexpr bool equals(const std::optional<AdSize>& other) const {
        return other && other->width == width && other->height == height;
    }

    std::int32_t width;
    std::int32_t height;

private:
    // Truncates toward zero. A value with no 32-bit integer form (not a number, or out of range)
    // would be undefined behaviour to convert, so it becomes 0 or the nearest limit instead.
    static constexpr std::int32_t toInt(double v) {
        if (v != v) return 0;
        if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(v);
    }
};

}  // namespace ads

#include "platform/sdl/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/sdl/synth.h"

namespace sdl {
namespace {

// One stage of the K-weighting at 48 kHz, in double: its poles lie close to the unit circle.
struct Stage {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

}  // namespace

double loudestMoment(std::span<const float> samples) {
    static_assert(kSampleRate == 48000, "the weighting's coefficients are those of 48 kHz");
    Stage shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Stage high{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    constexpr size_t kWindow = kSampleRate * 4 / 10;
    constexpr size_t kHop = kSampleRate / 10;
    // Running sums of the weighted power; a window past the end sees silence there.
    std::vector<double> sum(samples.size() + 1);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = high.run(shelf.run(samples[i]));
        sum[i + 1] = sum[i] + y * y;
    }
    double loudest = 0;
    for (size_t start = 0; start < samples.size(); start += kHop) {
        const size_t end = std::min(samples.size(), start + kWindow);
        loudest = std::max(loudest, (sum[end] - sum[start]) / kWindow);
    }
    if (loudest <= 0) return -std::numeric_limits<double>::infinity();
    return -0.691 + 10 * std::log10(loudest);
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace sdl

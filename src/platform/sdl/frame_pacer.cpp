/*
 * Paces frames by counting from an epoch, which moves when the rate changes or a frame is taken
 * too late.
 */
#include "platform/sdl/frame_pacer.h"

#include <cmath>

namespace sdl {

std::int64_t FramePacer::dueUs(double fps) {
    if (fps != rate_) {
        rate_ = fps;
        epochUs_ = lastUs_;
        frames_ = 0;
    }
    // Counting from the epoch keeps rounding from adding up: 24 fps gives 41667, 83333, 125000.
    return epochUs_ + std::llround(static_cast<double>(frames_ + 1) * 1e6 / fps);
}

std::int64_t FramePacer::untilDueUs(std::int64_t nowUs, double fps) {
    return dueUs(fps) - nowUs;
}

bool FramePacer::take(std::int64_t nowUs, double fps) {
    const std::int64_t due = dueUs(fps);
    if (nowUs < due) return false;
    if (static_cast<double>(nowUs - due) > kMaxLateFrames * 1e6 / fps) {
        epochUs_ = nowUs;
        frames_ = 0;
    } else {
        ++frames_;
    }
    lastUs_ = nowUs;
    return true;
}

}  // namespace sdl

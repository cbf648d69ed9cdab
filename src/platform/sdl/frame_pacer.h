#pragma once
// When frames fall due on the real clock. Frames keep an exact cadence from the last change of
// frame rate, so a slow frame does not push every later one back; after a long stall (a window
// being dragged, a debugger) the cadence starts afresh instead of racing through the missed frames.
#include <cstdint>

namespace sdl {

class FramePacer {
public:
    // Microseconds from nowUs until the next frame falls due; zero or less when it is due.
    std::int64_t untilDueUs(std::int64_t nowUs, double fps);
    // Whether a frame falls due at nowUs; if so it is counted as run.
    bool take(std::int64_t nowUs, double fps);

    // Missed frames beyond this many are dropped rather than run back to back.
    static constexpr int kMaxLateFrames = 4;

private:
    std::int64_t dueUs(double fps);

    double rate_ = 0;
    std::int64_t epochUs_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t lastUs_ = 0;
};

}  // namespace sdl

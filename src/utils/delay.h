#pragma once
// A one-shot delayed call on the runtime's timers. It always runs later, between frames, never
// inside the call that asked for it, and cannot be cancelled.
#include <functional>

namespace fw {

class Delay {
  public:
    static void doIt(int delayMs, std::function<void()> fn);
};

}  // namespace fw

/*
 * Hands the call to the runtime's timers, dropping the timer's id.
 */
#include "utils/delay.h"

#include "runtime/runtime.h"

namespace fw {

void Delay::doIt(int delayMs, std::function<void()> fn) {
    rt::Runtime::current().setTimeout(delayMs, std::move(fn));
}

}  // namespace fw

/*
 * Records the idle mode and the exit request, tracing a mode only when it changes and passing an
 * exit to the runtime if one exists.
 */
#include "runtime/app_lifecycle.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

void AppLifecycle::setSystemIdleMode(SystemIdleMode mode) {
    if (mode == idleMode_) return;
    idleMode_ = mode;
    traceEffect("app", mode == SystemIdleMode::KeepAwake ? "keep awake" : "idle sleep");
}

void AppLifecycle::exit(int code) {
    exitAsked_ = true;
    exitCode_ = code;
    if (Runtime::exists()) Runtime::current().exit(code);
}

}  // namespace rt

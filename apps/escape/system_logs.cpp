#include "system_logs.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace escape {
namespace {

bool g_trace = false;

// ALSA's error handler, as snd_lib_error_set_handler takes it.
void alsaLine(const char* file, int line, const char* function, int, const char* format, ...) {
    if (!g_trace) return;
    std::fprintf(stderr, "[alsa] %s:%d (%s) ", file, line, function);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

// Wayland's client log handler, as wl_log_set_handler_client takes it; its lines end in '\n'.
void waylandLine(const char* format, va_list args) {
    if (!g_trace) return;
    std::fputs("[wayland] ", stderr);
    std::vfprintf(stderr, format, args);
}

// The function of that name in the library, which stays loaded (SDL uses the same copy).
template <typename F>
F lookUp(const char* library, const char* name) {
    void* handle = ::dlopen(library, RTLD_LAZY);
    return handle ? reinterpret_cast<F>(::dlsym(handle, name)) : nullptr;
}

}  // namespace

void quietSystemLibraries(bool trace) {
    g_trace = trace;
    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = lookUp<int (*)(AlsaHandler)>("libasound.so.2", "snd_lib_error_set_handler")) set(alsaLine);
    using WaylandHandler = void (*)(const char*, va_list);
    if (auto set = lookUp<void (*)(WaylandHandler)>("libwayland-client.so.0", "wl_log_set_handler_client"))
        set(waylandLine);
}

}  // namespace escape

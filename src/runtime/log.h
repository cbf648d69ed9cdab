#pragma once
// The runtime's own diagnostic lines: logged no-ops, refused links, broken store files.
// They go to one sink, so the program can print them with --trace and tests can read them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using LogSink = std::function<void(std::string_view line)>;

// Replaces the sink; an empty sink drops lines. Returns the previous one.
LogSink setLogSink(LogSink sink);

// A diagnostic of the runtime itself, prefixed "[runtime] ".
void warn(std::string_view message);

// An observable effect (frame shown, sound started, store flushed...), prefixed by its kind.
void traceEffect(std::string_view kind, std::string_view detail);

// A line written by the system's own trace calls (the framework's Log, the ad tags).
void traceLine(std::string_view line);

// Collects every line while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace rt

#pragma once
// The runtime's own diagnostic lines: logged no-ops, refused links, broken store files.
// They go to one sink, so the program can print them with --trace and tests can read them.
// Every line reaches the sink as one line: control characters in it are escaped (tabs, which
// the lines use as separators, excepted), and the secrets registered below are masked.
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

// Text as a trace line prints a value: each control character escaped ("\n", "\r", "\t",
// "\x1b"), so that a value can neither start a line of its own nor look like a separator.
// With keepTabs, tabs are left as they are.
std::string escapeControls(std::string_view text, bool keepTabs = false);

// A key, id or signature as lines show it: "…" and its last four characters ("…" alone for one
// of four characters or fewer).
std::string masked(std::string_view secret);

// A value no line may show (a deployment key, an ad network's id or signature): from now on,
// wherever it stands in a line, the line shows its masked form. Values of fewer than
// kMinSecretLength characters are not taken (they would mask ordinary words and numbers).
inline constexpr std::size_t kMinSecretLength = 6;
void addSecret(std::string_view value);
// Forgets every registered value; for tests.
void clearSecrets();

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

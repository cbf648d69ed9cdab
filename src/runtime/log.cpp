/*
 * Sends diagnostic lines to one replaceable sink. The three public calls differ only in the prefix
 * they add; each ends in emit, which drops the line when no sink is set, and otherwise masks the
 * registered secrets, escapes control characters and calls the sink. LogCapture puts itself in
 * front of the current sink and restores it when destroyed.
 */
#include "runtime/log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace rt {
namespace {

// "…", U+2026.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// A function-local static is built on first use, so logging works even from the initializers of
// other files.
LogSink& sink() {
    static LogSink s;
    return s;
}

struct Secrets {
    std::mutex mutex;
    std::vector<std::string> values;  // longest first, so that no value is masked inside another
};

Secrets& secrets() {
    static Secrets s;
    return s;
}

std::string maskSecrets(std::string line) {
    auto& s = secrets();
    std::lock_guard lock(s.mutex);
    for (const auto& secret : s.values)
        for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at)) {
            const std::string shown = masked(secret);
            line.replace(at, secret.size(), shown);
            // Goes on behind the masked text, which is not searched again for this secret:
            // "abcdef" becomes "…cdef" and the search resumes after the "f".
            at += shown.size();
        }
    return line;
}

void emit(std::string line) {
    auto& s = sink();
    if (!s) return;
    // Masking comes before escaping: a secret that holds a control character would no longer match
    // once that character was written as an escape.
    s(escapeControls(maskSecrets(std::move(line)), true));
}

}  // namespace

LogSink setLogSink(LogSink next) { return std::exchange(sink(), std::move(next)); }

std::string escapeControls(std::string_view text, bool keepTabs) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
        } else if (c == '\t' && keepTabs) {
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string masked(std::string_view secret) {
    // Four characters, not bytes: a multi-byte character is never cut.
    size_t start = secret.size();
    // Each round steps back one byte, then over UTF-8 continuation bytes (10xxxxxx) to the
    // character's first byte. "ab12cd34" stops at start 4 and gives "…cd34"; "abcd" reaches 0 and
    // shows nothing of itself.
    for (int kept = 0; kept < 4 && start > 0; ++kept) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(secret[start]) & 0xC0) == 0x80) --start;
    }
    if (start == 0) return std::string(kEllipsis);
    return std::string(kEllipsis) + std::string(secret.substr(start));
}

void addSecret(std::string_view value) {
    if (value.size() < kMinSecretLength) return;
    auto& s = secrets();
    std::lock_guard lock(s.mutex);
    if (std::find(s.values.begin(), s.values.end(), value) != s.values.end()) return;
    s.values.emplace_back(value);
    std::stable_sort(s.values.begin(), s.values.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void clearSecrets() {
    auto& s = secrets();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

void warn(std::string_view message) { emit("[runtime] " + std::string(message)); }

void traceEffect(std::string_view kind, std::string_view detail) {
    emit("[" + std::string(kind) + "] " + std::string(detail));
}

void traceLine(std::string_view line) { emit(std::string(line)); }

LogCapture::LogCapture() {
    // The sink holds this object's address, so captures must end in the reverse order of their
    // making. Lines are also passed on, so nested captures and the earlier sink still get them.
    previous_ = setLogSink([this](std::string_view line) {
        lines_.emplace_back(line);
        if (previous_) previous_(line);
    });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view needle) const {
    for (const auto& l : lines_)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace rt

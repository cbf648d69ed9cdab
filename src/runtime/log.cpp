#include "runtime/log.h"

#include <utility>

namespace rt {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
void emit(std::string line) {
    if (auto& s = sink()) s(line);
}
}  // namespace

LogSink setLogSink(LogSink next) { return std::exchange(sink(), std::move(next)); }

void warn(std::string_view message) { emit("[runtime] " + std::string(message)); }

void traceEffect(std::string_view kind, std::string_view detail) {
    emit("[" + std::string(kind) + "] " + std::string(detail));
}

void traceLine(std::string_view line) { emit(std::string(line)); }

LogCapture::LogCapture() {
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

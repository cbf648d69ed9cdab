#include "utils/log.h"

#include "runtime/log.h"

namespace fw {

std::string Log::text(const rt::Json& j) {
    if (j.is_string()) return j.get<std::string>();
    return rt::writeJson(j);
}

void Log::write(std::string_view prefix, std::initializer_list<std::string> values) {
    std::string line(prefix);
    line += '\t';
    // A value cannot break the line or pass for the separator after the prefix.
    for (const auto& v : values) {
        line += rt::escapeControls(v);
        line += ' ';
    }
    rt::traceLine(line);
}

}  // namespace fw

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
    for (const auto& v : values) {
        line += v;
        line += ' ';
    }
    rt::traceLine(line);
}

}  // namespace fw

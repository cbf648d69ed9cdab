/*
 * Joins a prefix and its parts into one tab-separated runtime trace line, and turns numbers into
 * text through the JSON writer.
 */
#include "ane/trace.h"

#include "runtime/json.h"
#include "runtime/log.h"

namespace ane {

void traceTabbed(std::string_view prefix, std::initializer_list<std::string> parts) {
    std::string line(prefix);
    line += '\t';
    for (const auto& p : parts) {
        line += p;
        line += '\t';
    }
    rt::traceLine(line);
}

std::string numberText(double value) { return rt::writeJson(rt::Json(value)); }

}  // namespace ane

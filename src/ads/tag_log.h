#pragma once
// The ad layer's trace lines: "[" tag "]", a tab, then each value as text followed by one blank.
// The adapters use their network name as tag, the managers their own.
#include <string>
#include <string_view>

#include "runtime/log.h"
#include "utils/log.h"

namespace ads {

template <class... Values>
void tagLog(std::string_view tag, const Values&... values) {
    std::string line = "[" + std::string(tag) + "]\t";
    ((line += fw::Log::text(values), line += ' '), ...);
    rt::traceLine(line);
}

}  // namespace ads

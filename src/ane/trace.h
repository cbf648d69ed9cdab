#pragma once
// Trace lines of the wrappers: a prefix naming the wrapper, then each part followed by a tab.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ane {

void traceTabbed(std::string_view prefix, std::initializer_list<std::string> parts);
// A number as the trace shows it: whole numbers without a fraction.
std::string numberText(double value);

}  // namespace ane

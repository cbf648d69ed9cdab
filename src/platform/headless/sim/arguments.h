#pragma once
// Reading the positional arguments of an extension call, as the simulated device libraries do:
// an argument that is absent or of another type reads as none.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.h"

namespace headless::sim {

// One call an app made of a simulated library, kept for tests.
struct ExtensionCall {
    std::string function;
    std::vector<rt::Json> args;
};

inline std::optional<std::string> textArg(const std::vector<rt::Json>& args, size_t i) {
    if (i >= args.size() || !args[i].is_string()) return std::nullopt;
    return args[i].get<std::string>();
}

inline std::optional<std::int64_t> intArg(const std::vector<rt::Json>& args, size_t i) {
    if (i >= args.size() || !args[i].is_number()) return std::nullopt;
    const double v = args[i].get<double>();
    if (v != std::trunc(v) || std::fabs(v) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

inline std::optional<bool> boolArg(const std::vector<rt::Json>& args, size_t i) {
    if (i >= args.size() || !args[i].is_boolean()) return std::nullopt;
    return args[i].get<bool>();
}

}  // namespace headless::sim

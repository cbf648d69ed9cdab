#pragma once
// The runtime's JSON reader and writer. Values are nlohmann's; reading and writing go through
// here so that malformed or hostile text is an error value, never an exception or a crash.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Json = nlohmann::json;

// Deeper nesting than this is refused: the library recurses on copy and dump.
inline constexpr int kMaxJsonDepth = 64;

struct JsonResult {
    std::optional<Json> value;
    std::string error;  // empty when value is set
    explicit operator bool() const { return value.has_value(); }
};

JsonResult parseJson(std::string_view text);

// Compact text. Integers are written as plain digits, whole doubles without a fraction
// ("5", never "5.0"), other doubles in their shortest round-trip form.
std::string writeJson(const Json& value);
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF): the only text a JSON document can hold as it is.
bool validUtf8(std::string_view text);

}  // namespace rt

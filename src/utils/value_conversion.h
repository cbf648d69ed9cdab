#pragma once
// The loose conversions of the display runtime, applied when a downloaded or stored value meets
// a typed field: texts from numbers and flags, flags from anything, whole numbers cut toward zero
// and wrapped to 32 bits. Arrays and objects have no meaning for such fields: they give no value
// and the caller keeps the one it has.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/json.h"

namespace fw {

// A string unchanged, a number as its shortest text, true/false as "true"/"false", null as "".
std::optional<std::string> toText(const rt::Json& value);
// False for false, 0, "" and null; true for every other value, "false" and "0" included.
std::optional<bool> toBoolean(const rt::Json& value);
// Numbers cut and wrapped; strings read as decimal numbers (0 when they are none); true is 1.
std::optional<std::int32_t> toInteger(const rt::Json& value);

// Cut toward zero, then wrapped to a signed 32-bit value; infinities give 0.
std::int32_t toInt32(double value);

}  // namespace fw

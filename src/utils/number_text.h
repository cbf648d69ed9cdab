#pragma once
// Numbers as the display runtime writes them in text: the shortest digits that read back as the
// same number, plain up to 21 digits, with an exponent beyond ("5", "2.5", "1e+21", "1e-7").
#include <string>

namespace fw {

std::string numberText(double value);

}  // namespace fw

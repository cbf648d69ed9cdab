/*
 * Lets to_chars find the shortest scientific form of the number, then strips it to bare digits and
 * an exponent and lays them out again as a whole number, a plain fraction or an exponent form.
 */
#include "utils/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fw {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";  // also -0
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Past this line the value is positive and finite, so no sign reaches the digit handling.
    if (value < 0) return "-" + numberText(-value);

    // The shortest round-trip digits, as d.ddde±x.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // the decimal point sits after n digits
    // 1500 gives digits "15", k = 2 and n = 4, so two zeros are appended.
    if (k <= n && n <= 21) return digits + std::string(static_cast<size_t>(n - k), '0');
    if (0 < n && n <= 21)
        return digits.substr(0, static_cast<size_t>(n)) + "." +
               digits.substr(static_cast<size_t>(n));
    // 0.00015 gives digits "15" and n = -3, so three zeros go between the point and the digits.
    if (-6 < n && n <= 0) return "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    const std::string exp = (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    if (k == 1) return digits + exp;
    return digits.substr(0, 1) + "." + digits.substr(1) + exp;
}

}  // namespace fw

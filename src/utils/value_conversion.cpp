/*
 * Converts JSON values to text, flags or 32-bit integers by switching on the stored type. Strings
 * meant as integers are checked by isDecimal, read by parseDecimal as a double and then cut and
 * wrapped by toInt32, the same last step that JSON floats take. Arrays and objects reach the
 * default branches and give no value, which differs from null: null converts to "", false or 0.
 */
#include "utils/value_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "utils/number_text.h"

namespace fw {
namespace {

// std::isspace would depend on the locale and is undefined for negative char values.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether text is [+-]? (digits (. digits?)? | . digits) ([eE] [+-]? digits)?
bool isDecimal(std::string_view t) {
    size_t i = 0;
    // Moves the shared position i past a run of digits and returns how many there were.
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." fails.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Leftover characters make the text invalid. from_chars alone would read 12 from "12px" and
    // would accept "inf".
    return i == t.size();
}

// For a valid decimal text without sign: the power of ten of its first significant digit, plus
// one (positive for values of 1 and above), saturated far beyond the range of a double.
long long decimalMagnitude(std::string_view t) {
    const size_t e = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = t.substr(e + 1);
        const bool negative = !x.empty() && x.front() == '-';
        if (!x.empty() && (x.front() == '+' || x.front() == '-')) x.remove_prefix(1);
        // The cap applies at every digit, so an exponent of any length stays far from overflowing.
        for (char c : x) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    // Without a point, find gives npos and the minimum places the point after the last digit.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return -1'000'000'000LL;  // all zeros
    // "123.4" has its point at 3 and first digit at 0, giving 3. "0.05" has them at 1 and 3,
    // giving -1.
    const long long position = first < point ? static_cast<long long>(point - first)
                                             : -static_cast<long long>(first - point - 1);
    return position + exponent;
}

// A decimal number with optional sign, fraction and exponent, blanks around it allowed; an empty
// text is 0; anything else is no number.
std::optional<double> parseDecimal(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0.0;
    if (!isDecimal(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    // from_chars rejects a leading plus, and decimalMagnitude expects no sign, so the sign is
    // removed here and applied again at the end.
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    double value = 0;
    // An out-of-range result doesn't say in which direction: "1e999" has magnitude 1000 and
    // becomes infinite, "1e-999" has -998 and becomes zero.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Beyond the range of a double: too large is infinite, too small is zero.
    if (res.ec == std::errc::result_out_of_range)
        value = decimalMagnitude(text) > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

}  // namespace

std::int32_t toInt32(double value) {
    // fmod of an infinity is NaN, and converting NaN to an integer is undefined, so both leave
    // here.
    if (!std::isfinite(value)) return 0;
    constexpr double kTwo32 = 4294967296.0;
    double m = std::fmod(std::trunc(value), kTwo32);
    // fmod keeps the sign of its first argument. For -1.5 the cut value is -1, which becomes
    // 4294967295 here and -1 again after the casts.
    if (m < 0) m += kTwo32;
    // m lies in [0, 2^32), which fits the unsigned type; casting 2147483648.0 straight to the
    // signed type would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

std::optional<std::string> toText(const rt::Json& value) {
    switch (value.type()) {
        case rt::Json::value_t::string:
            return value.get<std::string>();
        case rt::Json::value_t::boolean:
            return std::string(value.get<bool>() ? "true" : "false");
        case rt::Json::value_t::null:
            return std::string();
        case rt::Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case rt::Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case rt::Json::value_t::number_float:
            // std::to_string would write 2.5 as "2.500000".
            return numberText(value.get<double>());
        default:
            return std::nullopt;
    }
}

std::optional<bool> toBoolean(const rt::Json& value) {
    switch (value.type()) {
        case rt::Json::value_t::string:
            return !value.get_ref<const std::string&>().empty();
        case rt::Json::value_t::boolean:
            return value.get<bool>();
        case rt::Json::value_t::null:
            return false;
        case rt::Json::value_t::number_integer:
            return value.get<std::int64_t>() != 0;
        case rt::Json::value_t::number_unsigned:
            return value.get<std::uint64_t>() != 0;
        case rt::Json::value_t::number_float:
            // NaN differs from 0 and gives true, while -0 gives false.
            return value.get<double>() != 0;
        default:
            return std::nullopt;
    }
}

// Stored integers never pass through a double, which can't hold them all: 9007199254740993 wraps
// to 1, but as a double it would lose its last unit and wrap to 0.
std::optional<std::int32_t> toInteger(const rt::Json& value) {
    switch (value.type()) {
        case rt::Json::value_t::string:
            // "12.9" gives 12. "12px" is no number and gives 0, as does "1e999", which is read as
            // infinite.
            return toInt32(parseDecimal(value.get_ref<const std::string&>()).value_or(0));
        case rt::Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case rt::Json::value_t::null:
            return 0;
        // Wrapping of unsigned values is exact modulo 2^32.
        case rt::Json::value_t::number_integer:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.get<std::int64_t>()));
        case rt::Json::value_t::number_unsigned:
            return static_cast<std::int32_t>(
                static_cast<std::uint32_t>(value.get<std::uint64_t>()));
        case rt::Json::value_t::number_float:
            return toInt32(value.get<double>());
        default:
            return std::nullopt;
    }
}

}  // namespace fw

/*
 * Parses and writes JSON through the library's Json type, and checks text for valid UTF-8.
 * parseJson scans the nesting first, then parses without exceptions, and reports either failure as
 * text in the result. writeJson walks the value recursively and appends to one string, handling
 * floats, arrays and objects itself and leaving other kinds to the library. validUtf8 stands
 * apart: neither of the two calls it.
 */
#include "runtime/json.h"

#include <cmath>
#include <cstdio>

namespace rt {
namespace {

// Checks nesting before the library builds anything, so deep input costs nothing.
bool withinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            // Bracket kinds are not matched here and depth may drop below zero; the parser rejects
            // such text at the first wrong closer.
            --depth;
        }
    }
    return true;
}

void write(const Json& v, std::string& out) {
    switch (v.type()) {
        case Json::value_t::number_float: {
            const double d = v.get<double>();
            if (!std::isfinite(d)) {
                out += "null";
            } else if (d == std::trunc(d) && std::fabs(d) < 1e15) {
                // Whole values below 1e15 are written without a fraction, so 3.0 becomes 3; at
                // most 15 digits and a sign fit easily in buf.
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.0f", d);
                out += buf;
            } else {
                out += v.dump();
            }
            return;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                first = false;
                write(e, out);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                // Wrapping the key in Json gets it quoted and escaped; the replace handler
                // substitutes invalid UTF-8 where dump would otherwise throw.
                out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ':';
                write(it.value(), out);
            }
            out += '}';
            return;
        }
        default:
            out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

bool validUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t more = 0;
        // least is the smallest code point that needs this length. E2 82 AC gives more = 2, and cp
        // grows from 0x02 through 0x82 to 0x20AC, above 0x800. C0 80 gives 0, below 0x80, and is
        // refused.
        unsigned least = 0, cp = 0;
        if ((c & 0xE0) == 0xC0) more = 1, least = 0x80, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) more = 2, least = 0x800, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) more = 3, least = 0x10000, cp = c & 0x07;
        else return false;
        if (text.size() - i <= more) return false;
        for (size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

JsonResult parseJson(std::string_view text) {
    JsonResult r;
    if (!withinDepth(text, kMaxJsonDepth)) {
        r.error = "nesting deeper than " + std::to_string(kMaxJsonDepth);
        return r;
    }
    Json v = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) {
        r.error = "malformed JSON";
        return r;
    }
    r.value = std::move(v);
    return r;
}

std::string writeJson(const Json& value) {
    std::string out;
    write(value, out);
    return out;
}

}  // namespace rt

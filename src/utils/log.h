#pragma once
// The framework's two trace lines: "Traced Log:" or "Error Log:", a tab, then each value as text
// (its control characters escaped, tabs too) followed by one blank. They go to the runtime's
// trace output, never to a file.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/json.h"
#include "utils/number_text.h"

namespace fw {

class Log {
  public:
    template <class... Values>
    static void traced(const Values&... values) {
        write("Traced Log:", {text(values)...});
    }
    template <class... Values>
    static void error(const Values&... values) {
        write("Error Log:", {text(values)...});
    }

    // A value as the line shows it: texts as they are, flags as "true"/"false", numbers in
    // their shortest form, JSON strings without quotes and other JSON as compact text.
    static std::string text(std::string_view s) { return std::string(s); }
    static std::string text(const char* s) { return s ? std::string(s) : "null"; }
    static std::string text(const std::string& s) { return s; }
    static std::string text(bool b) { return b ? "true" : "false"; }
    static std::string text(std::nullptr_t) { return "null"; }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string text(T n) { return std::to_string(n); }
    template <std::floating_point T>
    static std::string text(T d) {
        return numberText(static_cast<double>(d));
    }
    static std::string text(const rt::Json& j);

  private:
    static void write(std::string_view prefix, std::initializer_list<std::string> values);
};

}  // namespace fw

/*
 * Checks links against a small table of schemes and keeps a history of what was opened or shared.
 * Opening tests the address before anything else: a refused link is logged and leaves no entry, an
 * accepted one is traced and becomes an OpenedLink. Sharing builds its entry without a scheme
 * test. Both end in record, which stores the entry and then tells the backend, if one is set.
 */
#include "runtime/links.h"

#include <array>
#include <cctype>

#include "runtime/log.h"

namespace rt {
namespace {

struct Scheme {
    std::string_view name;
    std::string_view destination;
};

// The schemes of the store and site links the app builds: web pages and the two store apps.
constexpr std::array<Scheme, 4> kSchemes = {{
    {"http", "browser"},
    {"https", "browser"},
    {"itms-apps", "store app"},
    {"samsungapps", "store app"},
}};

// The link's scheme in lower case, or empty when it has none.
std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // With no colon, or one at position 0, there is no scheme; so scheme is never empty when its
    // first character is tested below.
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string();
}

const Scheme* acceptedScheme(std::string_view url) {
    const std::string scheme = schemeOf(url);
    for (const auto& s : kSchemes)
        if (s.name == scheme) return &s;
    return nullptr;
}

// The link as a log line may show it: control characters written as escapes.
std::string printable(std::string_view s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Only control bytes change: 0x1b comes out as the four characters \x1b, while bytes from
        // 0x80 up pass through, so UTF-8 text stays readable.
        if (u < 0x20 || u == 0x7f)
            out += std::string("\\x") + hex[u >> 4] + hex[u & 15];
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string OpenedLink::description() const {
    if (kind == Kind::Link) return url;
    return title + ": " + text;
}

bool LinkOpener::acceptable(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    const Scheme* scheme = acceptedScheme(url);
    if (!scheme) return false;
    const std::string_view rest = url.substr(scheme->name.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

std::string_view LinkOpener::destination(std::string_view url) {
    const Scheme* scheme = acceptedScheme(url);
    return scheme ? scheme->destination : std::string_view();
}

bool LinkOpener::open(const std::string& url, const std::string& window) {
    if (!acceptable(url)) {
        warn("refused to open link \"" + printable(url) + "\": not a web or store link");
        return false;
    }
    traceEffect("link", "open " + url + " (" + std::string(destination(url)) + ")");
    OpenedLink link;
    link.url = url;
    link.window = window;
    record(std::move(link));
    return true;
}

void LinkOpener::share(std::string title, std::string text, std::string chooserTitle) {
    traceEffect("link", "share \"" + printable(title) + "\": " + printable(text) + " (chooser \"" +
                            printable(chooserTitle) + "\")");
    OpenedLink link;
    link.kind = OpenedLink::Kind::Share;
    link.title = std::move(title);
    link.text = std::move(text);
    link.chooserTitle = std::move(chooserTitle);
    record(std::move(link));
}

void LinkOpener::record(OpenedLink link) {
    // Stored first, so the backend already finds the entry through last(). The reference it gets
    // points into the vector and holds only until another entry is added.
    history_.push_back(std::move(link));
    if (backend_) backend_(history_.back());
}

}  // namespace rt

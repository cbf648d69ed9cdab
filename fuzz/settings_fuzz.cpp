// Feeds arbitrary settings files to the settings reader. A file it takes must hold what the
// rest of the program counts on: a web address ending in "/" and non-empty secrets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::Settings s;
    if (fw::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), s)) return 0;
    if (!s.loaded || !s.configurationServer.ends_with("/")) ::abort();
    for (const auto& secret : fw::secretValues(s))
        if (secret.empty()) ::abort();
    return 0;
}

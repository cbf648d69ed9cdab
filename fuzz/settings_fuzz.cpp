// Feeds arbitrary settings files to the settings reader. A file it takes must hold what the
// rest of the program counts on: a server address that passes the manifest address test and
// ends in "/", and non-empty secrets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/config_server.h"
#include "model/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::Settings s;
    if (fw::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), s)) return 0;
    if (!s.loaded || !fw::isManifestAddress(s.configurationServer) || !s.configurationServer.ends_with("/"))
        ::abort();
    for (const auto& secret : fw::secretValues(s))
        if (secret.empty()) ::abort();
    return 0;
}

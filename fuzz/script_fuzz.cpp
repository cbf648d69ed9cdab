// Feeds arbitrary play scripts to the script parser, with every command of the program known,
// and reads each argument as the commands read values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/device_setup.h"
#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (headless::registerAllCommands(), true);
    (void)registered;
    std::vector<headless::Command> commands;
    if (headless::parseScript(std::string(reinterpret_cast<const char*>(data), size), commands)) return 0;
    for (const auto& c : commands)
        for (const auto& arg : c.args) headless::scriptText(headless::scriptValue(arg));
    return 0;
}

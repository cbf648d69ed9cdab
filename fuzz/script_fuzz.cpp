// Feeds arbitrary play scripts to the script parser and to the console's reader, with every
// command of the program known, and reads each argument as the commands read values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/device_setup.h"
#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (headless::registerAllCommands(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The console reads the same bytes as standard input, a line at a time, up to a refused one.
    std::istringstream in(text);
    int n = 0;
    for (std::string line; headless::readLine(in, line);) {
        if (headless::refusedLine(line, ++n, "stdin")) break;
        std::optional<headless::Command> c;
        headless::parseLine(line, n, c, "stdin");
    }
    std::vector<headless::Command> commands;
    if (headless::parseScript(text, commands)) return 0;
    for (const auto& c : commands)
        for (const auto& arg : c.args) headless::scriptText(headless::scriptValue(arg));
    return 0;
}

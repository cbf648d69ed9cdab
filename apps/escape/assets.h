#pragma once
// Where the program finds its authored content when --assets names none.
#include <filesystem>

namespace escape {

// The first folder holding the stage data of: "assets" beside the program (an unpacked
// folder), the data folder the program was installed with (share/escape/assets beside its bin),
// and the source tree's, where the program was built. The last when none holds it.
std::filesystem::path findAssets();

}  // namespace escape

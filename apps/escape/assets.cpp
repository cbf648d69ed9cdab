/*
 * Works out the asset folder from where the executable lies, testing each candidate for its
 * timeline file and falling back to a path fixed at build time.
 */
#include "assets.h"

#include <unistd.h>

#include <array>
#include <system_error>

namespace escape {
namespace {

// The folder of the running program, empty when the system does not say.
std::filesystem::path programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

bool holdsStage(const std::filesystem::path& dir) {
    // With an error code, a folder that is missing or cannot be read counts as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "stage" / "timeline.json", ec);
}

}  // namespace

std::filesystem::path findAssets() {
    const std::filesystem::path built = ESCAPE_ASSET_DIR;
    const auto here = programFolder();
    if (!here.empty()) {
        const std::array<std::filesystem::path, 2> near = {here / "assets", here / ESCAPE_INSTALLED_ASSETS};
        for (const auto& dir : near)
            if (holdsStage(dir)) return dir.lexically_normal();
    }
    // Returned unchecked, so the caller may get a folder without stage data.
    return built;
}

}  // namespace escape

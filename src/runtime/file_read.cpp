#include "runtime/file_read.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace rt {

std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out) {
    out.clear();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::strerror(errno);
    // Read in pieces rather than trust the size the file claims: a device or a pipe claims none.
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<size_t>(in.gcount());
        if (out.size() + got > maxBytes) {
            out.clear();
            return "it is larger than " + std::to_string(maxBytes) + " bytes";
        }
        out.append(buffer, got);
    }
    if (in.bad()) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace rt

#pragma once
// Reading a whole file that comes from outside (settings, stores, stage data, play scripts,
// pictures) with a cap on its size, so that a huge file fails at once instead of eating memory.
// Only a regular file is read: a named pipe, a socket or a device (/dev/zero, a shell's <(...))
// is refused without waiting for a writer or reading on for ever.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// Reads the file into out; when it cannot be read or holds more than maxBytes, why ("it is a
// folder", "it is a named pipe, not a file", the system's reason, "it is larger than N bytes").
std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out);

}  // namespace rt

#pragma once
// Reading a whole file that comes from outside (settings, stores, stage data, play scripts) with
// a cap on its size, so that a huge or endless file (/dev/zero) fails at once instead of eating
// memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// Reads the file into out; when it cannot be read or holds more than maxBytes, why ("it is a
// folder", the system's reason, "it is larger than N bytes").
std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out);

}  // namespace rt

#pragma once
// A sound written as a WAV file: 16-bit PCM, mono, at the window's rate.
#include <filesystem>
#include <span>
#include <string>

namespace sdl {

// False, with the reason in why, when the file cannot be written.
bool writeWav(const std::filesystem::path& file, std::span<const float> samples, std::string& why);

}  // namespace sdl

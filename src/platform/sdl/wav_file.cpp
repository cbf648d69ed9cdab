/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples, and writes it to
 * disk in one go.
 */
#include "platform/sdl/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/sdl/synth.h"

namespace sdl {
namespace {

// Lowest byte first, as WAV wants: 0x1234 in two bytes goes out as 34, 12.
void put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The array of 5 admits only four-letter literals; their terminating zero is left out.
void put(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool writeWav(const std::filesystem::path& file, std::span<const float> samples, std::string& why) {
    const auto data = static_cast<std::uint32_t>(2 * samples.size());
    std::vector<char> out;
    out.reserve(44 + data);
    put(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    put(out, 36 + data, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kSampleRate, 4);
    put(out, 2 * kSampleRate, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    put(out, "data");
    put(out, data, 4);
    for (float s : samples) {
        // Clamping comes before scaling, so 1.5 becomes 32767 instead of wrapping to a negative
        // value.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing flushes the stream, so the test below also catches a write that fails only then, as
    // well as a failed open.
    f.close();
    if (!f) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace sdl

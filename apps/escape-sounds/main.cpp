// escape-sounds DIR: writes each sound the window designs (every effect the game plays, and the
// title music) as DIR/NAME.wav, and prints its length, peak and loudness.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/sdl/loudness.h"
#include "platform/sdl/sound_bank.h"
#include "platform/sdl/wav_file.h"

// Works in one pass and stops at the first failure: status 2 for a bad command line, 1 for a
// folder or file that cannot be written. Files written before a failure stay, and their rows are
// already printed, as a row follows its file.
int main(int argc, char** argv) {
    // A leading dash is refused so that a mistyped option such as --help does not become a folder
    // name.
    if (argc != 2 || std::string(argv[1]).starts_with("-")) {
        std::cerr << "usage: escape-sounds DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "escape-sounds: cannot make " << dir.string() << ": " << error.message() << "\n";
        return 1;
    }
    const sdl::SoundBank bank;
    std::printf("%-16s %8s %9s %10s\n", "sound", "seconds", "peak dB", "loudness");
    for (const sdl::Clip& c : bank.designed()) {
        std::string why;
        if (!sdl::writeWav(dir / (std::string(c.name) + ".wav"), c.samples, why)) {
            std::cerr << "escape-sounds: " << why << "\n";
            return 1;
        }
        // The peak is a ratio turned into decibels: 0.5 prints as -6.02, 1 as 0.00 and silence as
        // -inf.
        std::printf("%-16s %8.3f %9.2f %10.2f%s\n", std::string(c.name).c_str(),
                    static_cast<double>(c.samples.size()) / sdl::kSampleRate, 20 * std::log10(sdl::peakOf(c.samples)),
                    sdl::loudestMoment(c.samples), c.loops ? "  (loop)" : "");
    }
    return 0;
}

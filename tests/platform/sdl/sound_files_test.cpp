// The sounds as escape-sounds writes them, read back from their WAV files: one for each effect
// the game plays and the music, each of a fitting length, none clipping, the effects at one
// loudness and the music below them, and no two effects the same sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/effect_sounds.h"
#include "platform/sdl/loudness.h"
#include "platform/sdl/synth.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

// The zeros stay when readWav refuses a file, so an unreadable one shows up as a wrong rate,
// channel count and bit depth.
struct Wav {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<std::int16_t> pcm;
    std::vector<float> samples() const {
        std::vector<float> s;
        for (std::int16_t v : pcm) s.push_back(static_cast<float>(v) / 32767.0f);
        return s;
    }
};

// Little-endian: the loop goes from the last byte down to the first, so 44 AC (hex) gives 0xAC44,
// 44100. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// others. The caller must make sure the bytes are there.
std::uint32_t word(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// A WAV file's format and its samples, read chunk by chunk.
Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    // The first chunk follows the 12 bytes of the RIFF header, and each chunk opens with a 4-byte
    // tag and a 4-byte size.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string tag = b.substr(at, 4);
        const size_t size = word(b, at + 4, 4);
        // A chunk said to run past the end of the file ends the reading; what earlier chunks gave
        // is kept.
        if (at + 8 + size > b.size()) break;
        if (tag == "fmt ") {
            // Offsets count from the chunk's tag, so the 8 bytes of tag and size come before the
            // format's own fields.
            w.channels = static_cast<int>(word(b, at + 10, 2));
            w.rate = static_cast<int>(word(b, at + 12, 4));
            w.bits = static_cast<int>(word(b, at + 22, 2));
        } else if (tag == "data") {
            // Narrowing to 16 bits brings the sign back: FF FF is read as 65535 and becomes -1.
            for (size_t i = 0; i + 1 < size; i += 2) w.pcm.push_back(static_cast<std::int16_t>(word(b, at + 8 + i, 2)));
        }
        // Chunks are padded to an even length and the size leaves the pad out: a size of 5 moves
        // on by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return w;
}

// Transforms in place; the length must be a power of two, as the halving and doubling below rely
// on it.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order. j counts up with its bits mirrored, so for 8
    // elements i = 1, 2, 3 goes with j = 4, 2, 6; swapping only when i < j keeps a pair from being
    // swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins transforms of half the length into ones of len, two outputs from each pair of inputs,
    // until one covers the whole array.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -synth::kTurn / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// What a sound is made of, level aside: the energy in third-octave bands from 50 Hz to 16 kHz
// in each quarter of its length, in dB from the sound's own mean.
std::vector<double> fingerprint(const std::vector<float>& s) {
    constexpr size_t kFrame = 2048;
    constexpr int kQuarters = 4;
    std::vector<double> edges;
    // Three steps of the cube root of two double the frequency: 50, 63, 79.4, 100.
    for (double hz = 50; hz < 16000; hz *= std::cbrt(2.0)) edges.push_back(hz);
    const size_t bands = edges.size() - 1;
    // The tiny start value keeps the logarithm finite for a band that gets no energy.
    std::vector<double> energy(kQuarters * bands, 1e-12);
    // Frames overlap by half, so what one frame's window fades out at its edges the next has near
    // its middle. A last frame that runs past the end stays zero there.
    for (size_t start = 0; start < s.size(); start += kFrame / 2) {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame && start + i < s.size(); ++i)
            a[i] = s[start + i] * (0.5 - 0.5 * std::cos(synth::kTurn * static_cast<double>(i) / kFrame));
        fft(a);
        // With 10000 samples, a frame starting at 5120 gives 20480 / 10000 = 2, the third quarter.
        const size_t quarter = std::min<size_t>(kQuarters - 1, start * kQuarters / s.size());
        for (size_t bin = 1; bin < kFrame / 2; ++bin) {
            const double hz = static_cast<double>(bin) * kSampleRate / kFrame;
            // The index of the last edge not above hz: 60 Hz gives 0, below 50 Hz gives -1, and
            // past the last edge gives bands; the check below drops the last two.
            const auto band = std::upper_bound(edges.begin(), edges.end(), hz) - edges.begin() - 1;
            if (band >= 0 && static_cast<size_t>(band) < bands)
                energy[quarter * bands + static_cast<size_t>(band)] += std::norm(a[bin]);
        }
    }
    std::vector<double> db;
    double mean = 0;
    for (double e : energy) mean += (db.emplace_back(10 * std::log10(e)) / static_cast<double>(energy.size()));
    // A change of level adds the same number of decibels to every band, so taking the mean off
    // cancels it. The floor keeps near-silent bands from ruling the distance.
    for (double& d : db) d = std::max(d - mean, -60.0);
    return db;
}

// Root mean square difference in dB: bands all 3 dB apart measure 3. Both prints must have the
// same length, which fingerprint gives whatever the sound's length.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

// The sounds are made and read once for the suite; the tests share them and only read them.
class SoundFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("escape-sounds-test-" + std::to_string(::getpid()));
        const std::string command = std::string(ESCAPE_SOUNDS_BINARY) + " " + dir_.string() + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const auto& entry : fs::directory_iterator(dir_))
            wavs_[entry.path().stem().string()] = readWav(entry.path());
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static inline fs::path dir_;
    static inline std::map<std::string, Wav> wavs_;
};

// The effects the game plays come first in its table, up to the first of those never played.
std::set<std::string> playedEffects() {
    std::set<std::string> played;
    for (size_t i = 0; i < static_cast<size_t>(game::Fx::vihje); ++i)
        played.insert(std::string(game::kEffectSounds[i].soundClass));
    return played;
}

TEST_F(SoundFilesTest, AFileForEachPlayedEffectAndTheMusic) {
    std::set<std::string> expected = playedEffects();
    // Being a set, it would also come out short if two played effects shared a sound class.
    ASSERT_EQ(expected.size(), 54u);
    expected.insert("TitleMusic");
    std::set<std::string> written;
    for (const auto& [name, wav] : wavs_) {
        written.insert(name);
        EXPECT_EQ(wav.rate, kSampleRate) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.bits, 16) << name;
    }
    EXPECT_EQ(written, expected);
}

TEST_F(SoundFilesTest, ShortEffectsUnderASecondTheLongOnesAtMostThreeTheMusicAtLeastThirty) {
    const std::set<std::string> longOnes = {"burning", "levComp", "waterRush", "pouring", "pourWine", "vinylStart"};
    for (const auto& [name, wav] : wavs_) {
        // Counts samples as mono, which the test above checks.
        const double seconds = static_cast<double>(wav.pcm.size()) / kSampleRate;
        if (name == "TitleMusic")
            EXPECT_GE(seconds, 30);
        else if (longOnes.contains(name))
            EXPECT_LE(seconds, 3) << name;
        else
            EXPECT_LT(seconds, 1) << name;
        EXPECT_GT(seconds, 0.1) << name;
    }
}

TEST_F(SoundFilesTest, NoneClipsTheEffectsAreWithinThreeDecibelsAndTheMusicSitsBelowThem) {
    // Start values beyond the loudness expected of an effect, so the first one measured replaces
    // both.
    double quietest = 0, loudest = -100;
    for (const auto& [name, wav] : wavs_) {
        const auto samples = wav.samples();
        EXPECT_LT(peakOf(samples), 0.95) << name;
        if (name == "TitleMusic") continue;
        const double lufs = loudestMoment(samples);
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, 3);
    const double music = loudestMoment(wavs_.at("TitleMusic").samples());
    // With effects from -20 to -18 and music at -27, the quietest is 7 above the music where 4 is
    // asked, and the midpoint, -19, is 8 above it, within 6 to 10.
    EXPECT_GE(quietest - music, 6 - (loudest - quietest)) << "music " << music;
    EXPECT_GE((quietest + loudest) / 2 - music, 6);
    EXPECT_LE((quietest + loudest) / 2 - music, 10);
}

// A loop's last sample leads into its first as its samples lead one into the next.
TEST_F(SoundFilesTest, TheLoopsJoinWithoutAJump) {
    for (const char* name : {"burning", "TitleMusic"}) {
        const auto s = wavs_.at(name).samples();
        double steps = 0;
        for (size_t i = 1; i < s.size(); ++i) steps += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        // The root mean square step between neighbouring samples; at 0.01 the seam may jump by up
        // to 0.04.
        const double typical = std::sqrt(steps / static_cast<double>(s.size() - 1));
        EXPECT_LE(std::abs(s.front() - s.back()), 4 * typical) << name;
    }
}

TEST_F(SoundFilesTest, NoTwoEffectsAreTheSameSound) {
    std::vector<std::pair<std::string, std::vector<double>>> prints;
    for (const auto& [name, wav] : wavs_)
        if (name != "TitleMusic") prints.emplace_back(name, fingerprint(wav.samples()));
    double nearest = 1e9;
    std::string pair;
    for (size_t i = 0; i < prints.size(); ++i)
        for (size_t j = i + 1; j < prints.size(); ++j) {
            // Each pair is measured once, and the nearest is kept by name so that a failure says
            // which two sounds to tell apart.
            const double d = distance(prints[i].second, prints[j].second);
            if (d < nearest) nearest = d, pair = prints[i].first + " and " + prints[j].first;
        }
    // The same sound made twice measures 0, and at another level too; the nearest two of the
    // designs (the stone door and the heavy concrete, both grinding stone) are about 5 apart.
    EXPECT_GT(nearest, 3.0) << pair;
}

}  // namespace
}  // namespace sdl

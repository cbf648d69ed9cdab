/*
 * Starts channels in the mix, renders stretches of sound into memory and judges them by their
 * loudness. A voice moves on as samples are rendered, so the lengths of the renders decide which
 * part of a sound is measured. A fresh AudioMix between cases drops the voices of the one before.
 */
#include "platform/sdl/audio_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/fixture.h"
#include "runtime/sound_mixer.h"

namespace sdl {
namespace {

class AudioMixTest : public rt::testing::RuntimeTest {
protected:
    AudioMix mix;

    std::shared_ptr<rt::SoundChannel> play(const std::string& name, int loops = 0,
                                           const rt::SoundTransform* transform = nullptr) {
        auto channel = rt::Sound(name).play(0, loops, transform);
        mix.start(*channel, runtime->nowMs());
        return channel;
    }
    std::vector<float> render(double ms) {
        // Two channels, so two floats a frame; render() is given the count of frames, half the
        // buffer's size.
        std::vector<float> out(2 * static_cast<size_t>(ms * kSampleRate / 1000));
        mix.render(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }
    static double loudness(const std::vector<float>& s) {
        // Root mean square over both channels; an empty buffer counts as silence, which avoids a
        // division by zero.
        double sum = 0;
        for (float v : s) sum += double{v} * v;
        return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    }
};

TEST_F(AudioMixTest, EachEffectNameHasAShortSoundOfItsOwn) {
    std::vector<std::vector<float>> heard;
    for (const char* name : {"doorCreak", "keyPickup"}) {
        mix = AudioMix{};
        play(name);
        heard.push_back(render(300));
        EXPECT_GT(loudness(heard.back()), 0.02) << name;
        // The tone is over long before the sound's nominal second; the voice goes with it.
        EXPECT_EQ(loudness(render(100)), 0) << name;
        // Brings the total to 300 + 100 + 700 = 1100 ms, past the nominal second, by when the
        // voice must be free.
        render(700);
        EXPECT_EQ(mix.voicesInUse(), 0) << name;
    }
    // Subtracted sample by sample, as two different tones could be equally loud.
    std::vector<float> difference(heard[0].size());
    for (size_t i = 0; i < difference.size(); ++i) difference[i] = heard[0][i] - heard[1][i];
    EXPECT_GT(loudness(difference), 0.02);
}

TEST_F(AudioMixTest, AChannelIsHeardAtItsVolumeTimesTheGlobalVolume) {
    const rt::SoundTransform half{0.5, 0};
    play("click");
    const auto full = render(200);
    mix = AudioMix{};
    play("click", 0, &half);
    const auto halved = render(200);
    double worst = 0;
    for (size_t i = 0; i < full.size(); ++i)
        worst = std::max(worst, std::abs(halved[i] - full[i] / 2.0));
    EXPECT_LT(worst, 1e-6);

    mix = AudioMix{};
    auto& mixer = runtime->service<rt::SoundMixer>();
    mixer.setSoundTransform({0, 0});
    play("click");
    EXPECT_EQ(loudness(render(200)), 0) << "the global volume at 0 silences every channel";

    // Muting a sound that plays fades it out within a few milliseconds.
    mix = AudioMix{};
    // Back to full volume, or the click would start silent and muting it would prove nothing.
    mixer.setSoundTransform({1, 0});
    auto channel = play("click");
    render(20);
    mixer.setSoundTransform({0, 0});
    mix.update(*channel);
    render(15);
    EXPECT_EQ(loudness(render(50)), 0);
}

TEST_F(AudioMixTest, ALongSoundIsALoopedTuneUntilItsChannelStops) {
    auto music = play("TitleMusic", 1000);
    render(9000);
    EXPECT_GT(loudness(render(1000)), 0.02) << "the tune goes on past its first loop";
    music->stop();
    mix.stop(*music);
    // Leaves time for the fade, so the next stretch is measured after it.
    render(15);
    EXPECT_EQ(loudness(render(100)), 0);
    EXPECT_EQ(mix.voicesInUse(), 0);
}

}  // namespace
}  // namespace sdl

#include "platform/sdl/audio_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/fixture.h"
#include "runtime/sound_mixer.h"

namespace sdl {
namespace {

const SoundBank& bank() {
    static const SoundBank made;
    return made;
}

class AudioMixTest : public rt::testing::RuntimeTest {
protected:
    AudioMix mix{bank()};

    std::shared_ptr<rt::SoundChannel> play(const std::string& name, int loops = 0,
                                           const rt::SoundTransform* transform = nullptr, double lengthMs = 1000) {
        auto channel = rt::Sound(name, lengthMs).play(0, loops, transform);
        mix.start(*channel, runtime->nowMs());
        return channel;
    }
    std::vector<float> render(std::int64_t frames) {
        std::vector<float> out(2 * static_cast<size_t>(frames));
        mix.render(out.data(), static_cast<int>(frames));
        return out;
    }
    static double loudness(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s) sum += double{v} * v;
        return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    }
    // How far the left channel strays from the clip's samples, from clip frame `from` on, at
    // the centre's gain.
    static double strayFrom(const std::vector<float>& heard, const Clip& clip, std::int64_t from) {
        const double centre = std::cos(0.7853981633974483);
        double worst = 0;
        for (size_t i = 0; i < heard.size() / 2; ++i) {
            const auto k = static_cast<size_t>(from + static_cast<std::int64_t>(i)) % clip.samples.size();
            worst = std::max(worst, std::abs(heard[2 * i] - clip.samples[k] * centre));
        }
        return worst;
    }
    static std::int64_t lengthOf(std::string_view name) {
        return static_cast<std::int64_t>(bank().clip(name).samples.size());
    }
};

TEST_F(AudioMixTest, AnEffectPlaysItsWholeSoundEachPassThenItsVoiceGoes) {
    // levComp outlasts the channel's nominal second: the whole fanfare is heard.
    const std::int64_t fanfare = lengthOf("levComp");
    play("levComp");
    EXPECT_LT(strayFrom(render(fanfare), bank().clip("levComp"), 0), 1e-6);
    render(10);
    EXPECT_EQ(mix.voicesInUse(), 0);

    // Two passes of an item set down are two thunks back to back.
    const std::int64_t thunk = lengthOf("putPlace");
    play("putPlace", 2);
    const auto twice = render(2 * thunk);
    EXPECT_LT(strayFrom(twice, bank().clip("putPlace"), 0), 1e-6);
    EXPECT_EQ(loudness(render(100)), 0);
    EXPECT_EQ(mix.voicesInUse(), 0);

    // A name without a design of its own is heard as the plain sound.
    play("coin");
    EXPECT_LT(strayFrom(render(lengthOf("coin")), bank().plain(), 0), 1e-6);
}

TEST_F(AudioMixTest, ALoopGoesRoundWithoutASeamUntilItsChannelStops) {
    const std::int64_t loop = lengthOf("burning");
    auto fire = play("burning", 10000);
    render(loop - 100);
    EXPECT_LT(strayFrom(render(200), bank().clip("burning"), loop - 100), 1e-6) << "round the join";
    fire->stop();
    mix.stop(*fire);
    render(kSampleRate / 100);
    EXPECT_EQ(loudness(render(1000)), 0);
    EXPECT_EQ(mix.voicesInUse(), 0);

    // The music keeps to its channel's length, however long its loop is.
    auto music = play("TitleMusic", 1000, nullptr, 90000);
    render(lengthOf("TitleMusic") + 1000);
    EXPECT_EQ(mix.voicesInUse(), 1);
    EXPECT_GT(loudness(render(kSampleRate)), 0.001);
    music->stop();
}

TEST_F(AudioMixTest, AChannelIsHeardAtItsVolumeTimesTheGlobalVolume) {
    const rt::SoundTransform half{0.5, 0};
    play("selectah");
    const auto full = render(kSampleRate / 5);
    mix = AudioMix{bank()};
    play("selectah", 0, &half);
    const auto halved = render(kSampleRate / 5);
    double worst = 0;
    for (size_t i = 0; i < full.size(); ++i) worst = std::max(worst, std::abs(halved[i] - full[i] / 2.0));
    EXPECT_LT(worst, 1e-6);

    mix = AudioMix{bank()};
    auto& mixer = runtime->service<rt::SoundMixer>();
    mixer.setSoundTransform({0, 0});
    play("selectah");
    EXPECT_EQ(loudness(render(kSampleRate / 5)), 0) << "the global volume at 0 silences every channel";

    // Muting a sound that plays fades it out within a few milliseconds.
    mix = AudioMix{bank()};
    mixer.setSoundTransform({1, 0});
    auto channel = play("burning", 10000);
    render(kSampleRate / 50);
    mixer.setSoundTransform({0, 0});
    mix.update(*channel);
    render(kSampleRate / 100);
    EXPECT_EQ(loudness(render(kSampleRate / 20)), 0);
    EXPECT_EQ(mix.voicesInUse(), 1) << "silent, the loop still plays";
}

}  // namespace
}  // namespace sdl

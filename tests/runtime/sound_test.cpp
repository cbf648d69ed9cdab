/*
 * Runs sounds on a clock set by hand and checks what their channels and the mixer report. Playing
 * a Sound reaches the mixer of the current runtime, which numbers the start, records it and tells
 * a backend if one is set; the caller gets a shared channel whose end, position and volume history
 * follow from the clock and the transforms set on it. The mixer's own transform multiplies the
 * volume of the channels still playing. Channels may be held after the runtime is gone, and a play
 * without a runtime gives a silent one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "runtime/log.h"
#include "runtime/sound_mixer.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class SoundTest : public RuntimeTest {
protected:
    // Needs a live runtime, so the cases that reset it do not call this afterwards.
    SoundMixer& mixer() { return runtime->service<SoundMixer>(); }
    // Times are written in milliseconds while the clock takes whole microseconds: at(1.5) sets
    // 1500. Rounding avoids losing one to a fraction just below a whole number.
    void at(double ms) { runtime->setTime(std::llround(ms * 1000)); }
};

// What a backend is told, one line per callback.
struct RecordingBackend : SoundBackend {
    std::vector<std::string> calls;
    void onPlay(const SoundChannel& c) override { calls.push_back("play " + c.soundName()); }
    void onStop(const SoundChannel& c) override { calls.push_back("stop " + c.soundName()); }
    void onVolume(const SoundChannel& c) override {
        // std::to_string writes six decimals, so a volume of 0.5 is recorded as "0.500000".
        calls.push_back("volume " + c.soundName() + " " + std::to_string(c.effectiveVolume()));
    }
};

TEST_F(SoundTest, EffectsOverlapAndEveryStartIsRecordedInOrder) {
    LogCapture log;
    const Sound walkBak("walkBak"), doorOpens("uksAvaneb");
    at(100);
    auto first = doorOpens.play(0, 1);
    auto last = walkBak.play(0, 2);
    ASSERT_EQ(mixer().plays().size(), 2u);
    EXPECT_EQ(mixer().plays()[0], first);
    EXPECT_EQ(mixer().plays()[1], last);
    EXPECT_EQ(last->soundName(), "walkBak");
    EXPECT_EQ(last->loops(), 2);
    // Ids count from 1, which leaves 0 for a silent channel.
    EXPECT_EQ(first->id(), 1u);
    EXPECT_EQ(last->id(), 2u);
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(last->playing());
    EXPECT_EQ(mixer().playing().size(), 2u);
    EXPECT_TRUE(log.contains("uksAvaneb"));
    EXPECT_TRUE(log.contains("walkBak"));

    at(1100);  // the one-pass effect is over, the two-pass one goes on
    // Without a given length a pass lasts 1000 ms. Started at 100, one pass ends at 1100, and the
    // end moment itself counts as over; two passes last until 2100.
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(last->playing());
    ASSERT_EQ(mixer().playing().size(), 1u);
    EXPECT_EQ(mixer().playing()[0], last);
    // The same sound started again is a new channel; the old one is not cut off.
    auto again = walkBak.play();
    EXPECT_NE(again, last);
    EXPECT_TRUE(last->playing());
    EXPECT_EQ(mixer().plays().size(), 3u);
}

TEST_F(SoundTest, PassesEndOnTheClock) {
    struct Case {
        double startMs;
        int loops;
        double endsAt;
    };
    // The end is the number of passes times what is left after the start offset: 250 with 2 loops
    // gives 2 * 750 = 1500. A negative or NaN offset counts as 0 and fewer than one loop as one.
    // An offset past the length leaves nothing to play, so that channel ends where it starts.
    const Case cases[] = {
        {0, 0, 1000},   {0, 1, 1000},   {0, 2, 2000}, {0, -5, 1000},   {250, 2, 1500},
        {-10, 1, 1000}, {NAN, 1, 1000}, {5000, 3, 0}, {0, 10000, 1e7},
    };
    const Sound effect("beep");
    for (const auto& c : cases) {
        // Setting the clock back to 0 makes the end time equal to the playing time.
        at(0);
        auto ch = effect.play(c.startMs, c.loops);
        SCOPED_TRACE(std::to_string(c.startMs) + " ms, " + std::to_string(c.loops) + " loops");
        EXPECT_DOUBLE_EQ(ch->endsAtMs(), c.endsAt);
        EXPECT_EQ(ch->playing(), c.endsAt > 0);
        if (c.endsAt > 0) {
            at(c.endsAt - 1);
            EXPECT_TRUE(ch->playing());
        }
        at(c.endsAt);
        EXPECT_FALSE(ch->playing());
    }
}

TEST_F(SoundTest, PositionRunsWithinEachPass) {
    const Sound music("TitleMusic", 60000);
    at(0);
    auto ch = music.play(0, 1000);
    at(150000);
    // Two whole passes of 60000 are over and the third is 30000 in.
    EXPECT_DOUBLE_EQ(ch->position(), 30000);
    auto fromMiddle = Sound("tick").play(400, 3);
    at(150500);
    // It started at 150000 from offset 400, so a pass lasts 600 ms; 500 ms later it stands at 900.
    EXPECT_DOUBLE_EQ(fromMiddle->position(), 900);
    // 1200 ms are exactly two passes of 600, so the third begins here.
    at(151200);
    EXPECT_DOUBLE_EQ(fromMiddle->position(), 400);  // back to where each pass starts
    at(151300);
    fromMiddle->stop();
    at(152000);
    EXPECT_DOUBLE_EQ(fromMiddle->position(), 500);  // held where it was stopped
    // Far beyond the last pass, which ends at 1000 * 60000 = 6e7 ms.
    at(1e9);
    EXPECT_DOUBLE_EQ(ch->position(), 60000);  // finished: its length
}

TEST_F(SoundTest, ATransformReachesItsOwnChannelOnly) {
    const Sound click("selectah");
    SoundTransform full{1, 0};
    at(0);
    auto earlier = click.play(0, 1, &full);
    auto latest = click.play(0, 1, &full);
    full.volume = 0.25;  // the channel took a copy
    EXPECT_DOUBLE_EQ(latest->soundTransform().volume, 1);

    at(10);
    latest->setSoundTransform({0, 0});
    EXPECT_DOUBLE_EQ(latest->effectiveVolume(), 0);
    EXPECT_DOUBLE_EQ(earlier->effectiveVolume(), 1);
    EXPECT_DOUBLE_EQ(earlier->soundTransform().volume, 1);
    // The history answers for past moments, and a change counts from its own moment on: full
    // volume at 5, silence at 10.
    EXPECT_DOUBLE_EQ(latest->volumeAt(5), 1);
    EXPECT_DOUBLE_EQ(latest->volumeAt(10), 0);
    // The one entry is the start; muting the other channel added nothing here.
    EXPECT_EQ(earlier->volumeHistory().size(), 1u);
    // A later start without a transform plays at full volume.
    EXPECT_DOUBLE_EQ(click.play()->effectiveVolume(), 1);
}

TEST_F(SoundTest, SilencedAsItStarts) {
    // A start and a mute in the same moment: the channel is never heard.
    at(40);
    auto ch = Sound("selectah").play();
    ch->setSoundTransform({0, 0});
    // The start and the mute share the time 40, so the later of the two has to win.
    EXPECT_DOUBLE_EQ(ch->volumeAt(40), 0);
    EXPECT_DOUBLE_EQ(ch->volumeAt(500), 0);
}

TEST_F(SoundTest, GlobalVolumeMultipliesEveryChannelAndMutesWithoutStopping) {
    const SoundTransform half{0.5, 0};
    at(0);
    auto music = Sound("TitleMusic", 60000).play(0, 1000);
    auto effect = Sound("burning").play(0, 10000, &half);
    auto over = Sound("beep").play();

    at(2000);
    mixer().setSoundTransform({0, 0});
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(effect->playing());
    EXPECT_DOUBLE_EQ(music->effectiveVolume(), 0);
    EXPECT_DOUBLE_EQ(effect->effectiveVolume(), 0);
    // Started under the mute at 2000, it ends at 3000, the very moment the volume returns.
    auto whileMuted = Sound("walkPast").play();
    EXPECT_DOUBLE_EQ(whileMuted->volumeAt(2000), 0);

    at(3000);
    mixer().setSoundTransform({1, 0});
    // The channel kept its own 0.5 through the mute, so the result is 1 * 0.5, not full volume.
    EXPECT_DOUBLE_EQ(effect->effectiveVolume(), 0.5);
    EXPECT_DOUBLE_EQ(effect->volumeAt(1999), 0.5);
    EXPECT_DOUBLE_EQ(effect->volumeAt(2500), 0);
    EXPECT_DOUBLE_EQ(effect->volumeAt(3000), 0.5);
    EXPECT_DOUBLE_EQ(whileMuted->volumeAt(2999), 0);  // ended before the volume came back
    // Three entries: the start at 0, the mute at 2000 and the return at 3000.
    ASSERT_EQ(music->volumeHistory().size(), 3u);
    EXPECT_DOUBLE_EQ(music->volumeHistory()[1].atMs, 2000);
    // A channel that had ended before the mute keeps its history.
    EXPECT_EQ(over->volumeHistory().size(), 1u);

    at(4000);
    mixer().setSoundTransform({0.5, 0});
    EXPECT_DOUBLE_EQ(effect->effectiveVolume(), 0.25);
}

TEST_F(SoundTest, StoppingASilentOrEndedChannelDoesNothing) {
    auto backend = std::make_shared<RecordingBackend>();
    mixer().setBackend(backend);
    SoundChannel fresh;
    fresh.stop();
    auto slot = SoundChannel::silent();
    slot->stop();
    slot->setSoundTransform({0, 0});
    EXPECT_FALSE(slot->playing());
    EXPECT_EQ(slot->soundName(), "");
    EXPECT_EQ(slot->id(), 0u);
    EXPECT_DOUBLE_EQ(slot->position(), 0);
    // Neither a default-made channel nor a silent one enters the record.
    EXPECT_TRUE(mixer().plays().empty());

    at(0);
    auto loop = Sound("burning").play(0, 10000);
    at(500);
    loop->stop();
    loop->stop();
    at(800);
    loop->stop();
    EXPECT_TRUE(loop->stopped());
    // The first stop fixes the end at 500; the repeat at 800 does not move it.
    EXPECT_DOUBLE_EQ(loop->endsAtMs(), 500);
    // Started at 800, it ends by itself at 1800. The late stop therefore neither marks it as
    // stopped nor reaches the backend.
    auto effect = Sound("beep").play();
    at(5000);
    effect->stop();  // over by itself
    EXPECT_FALSE(effect->stopped());
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"play burning", "stop burning", "play beep"}));
}

TEST_F(SoundTest, TheBackendHearsStartsStopsAndVolumeChanges) {
    auto backend = std::make_shared<RecordingBackend>();
    mixer().setBackend(backend);
    at(0);
    auto music = Sound("TitleMusic", 60000).play(0, 1000);
    music->setSoundTransform({0.5, 0});
    music->setSoundTransform({0.5, 1});  // no change of volume
    // The backend is told the effective volume, here 0.5 * 0, though the channel's own transform
    // has not changed.
    mixer().setSoundTransform({0, 0});
    music->stop();
    mixer().setSoundTransform({1, 0});  // nothing left playing
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"play TitleMusic", "volume TitleMusic 0.500000",
                                        "volume TitleMusic 0.000000", "stop TitleMusic"}));
}

TEST_F(SoundTest, TransformsAreKeptWithinRange) {
    struct Case {
        SoundTransform in;
        SoundTransform out;
    };
    // Volume is held within 0 to 1 and pan within -1 to 1. Infinity goes to the upper bound, while
    // NaN, which no comparison can place, becomes 0.
    const Case cases[] = {
        {{2, 3}, {1, 1}},           {{-1, -3}, {0, -1}},
        {{NAN, NAN}, {0, 0}},       {{INFINITY, 0.5}, {1, 0.5}},
        {{0.3, -0.2}, {0.3, -0.2}},
    };
    at(0);
    auto ch = Sound("beep").play();
    for (const auto& c : cases) {
        ch->setSoundTransform(c.in);
        EXPECT_DOUBLE_EQ(ch->soundTransform().volume, c.out.volume);
        EXPECT_DOUBLE_EQ(ch->soundTransform().pan, c.out.pan);
        mixer().setSoundTransform(c.in);
        EXPECT_DOUBLE_EQ(mixer().volume(), c.out.volume);
    }
}

TEST_F(SoundTest, AmbientModeIsRemembered) {
    EXPECT_EQ(mixer().audioPlaybackMode(), AudioPlaybackMode::Media);
    mixer().setAudioPlaybackMode(AudioPlaybackMode::Ambient);
    EXPECT_EQ(mixer().audioPlaybackMode(), AudioPlaybackMode::Ambient);
}

TEST_F(SoundTest, ChannelsOutliveTheirRuntime) {
    at(0);
    auto music = Sound("TitleMusic", 60000).play(0, 1000);
    // From here the channel has no mixer to ask: it must report itself as not playing, take
    // further calls quietly and answer its name from what it holds itself.
    runtime.reset();
    EXPECT_FALSE(music->playing());
    music->stop();
    music->setSoundTransform({0, 0});
    EXPECT_EQ(music->soundName(), "TitleMusic");
}

// The record keeps the latest starts; a channel that has left it still plays, stops and survives
// its runtime.
TEST_F(SoundTest, TheRecordKeepsTheLatestStartsAndChannelsBeyondItStillWork) {
    at(0);
    auto loop = Sound("burning").play(0, 10000);
    const Sound beep("beep");
    // With the loop that makes 11 starts more than the record holds, so the loop and the first ten
    // beeps drop out of it.
    const size_t more = SoundMixer::kRecordedPlays + 10;
    for (size_t i = 0; i < more; ++i) beep.play();
    EXPECT_EQ(mixer().plays().size(), SoundMixer::kRecordedPlays);
    // The count of starts and the ids go on past the size of the record.
    EXPECT_EQ(mixer().starts(), more + 1);
    EXPECT_EQ(mixer().plays().back()->id(), more + 1);
    EXPECT_TRUE(loop->playing());
    // What is playing is tracked apart from the record, so the dropped channels are still listed.
    EXPECT_EQ(mixer().playing().size(), more + 1);
    at(1500);  // every beep is over; the loop goes on
    ASSERT_EQ(mixer().playing().size(), 1u);
    EXPECT_EQ(mixer().playing()[0], loop);
    mixer().setSoundTransform({0, 0});
    // The global mute reaches a channel that is no longer in the record.
    EXPECT_EQ(loop->effectiveVolume(), 0);
    loop->stop();
    EXPECT_FALSE(loop->playing());
    runtime.reset();
    loop->stop();
    EXPECT_FALSE(loop->playing());
}

TEST(SoundWithoutRuntime, GivesASilentChannel) {
    ASSERT_FALSE(Runtime::exists());
    LogCapture log;
    auto ch = Sound("beep").play(0, 1);
    // The caller gets a channel rather than null, so it can be stopped without a check; the
    // attempt is still logged by name.
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->playing());
    ch->stop();
    EXPECT_TRUE(log.contains("beep"));
}

}  // namespace
}  // namespace rt

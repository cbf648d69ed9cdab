/*
 * Checks which sound, channel and volume the effects and the music get. Effects started with play
 * share one slot, myFXChan, which holds the newest, while playOn puts its channel in a slot of the
 * caller's. setEffectVolume reaches the newest shared channel and later starts; switchEffects also
 * reaches the channel started with playOn. The music has a channel and transform of its own.
 */
#include "game/game_sound.h"

#include <gtest/gtest.h>

#include <set>

#include "game/member_registry.h"
#include "runtime/fixture.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

// The set drops duplicates, so its size of 103 proves every name distinct. Exactly one entry plays
// a sound class of another name: purunemine plays shatter.
TEST(EffectSoundsTest, OneTableOfAHundredAndThreeEffectsByName) {
    ASSERT_EQ(kEffectSounds.size(), 103u);
    std::set<std::string_view> names;
    int secondObjects = 0;
    for (const auto& e : kEffectSounds) {
        names.insert(e.name);
        if (e.name != e.soundClass) {
            ++secondObjects;
            EXPECT_EQ(e.name, "purunemine");
            EXPECT_EQ(e.soundClass, "shatter");
        }
    }
    EXPECT_EQ(names.size(), 103u);
    EXPECT_EQ(secondObjects, 1);
    EXPECT_EQ(effectSound(Fx::walkPast).name, "walkPast");
    EXPECT_EQ(effectSound(Fx::vaheSound).name, "vaheSound");
    EXPECT_EQ(effectSound(Fx::purunemine).soundClass, "shatter");
}

class GameSoundTest : public rt::testing::RuntimeTest {
protected:
    GameSound sound;
    // The base set-up comes first, so the effects are made with the runtime fixture in place.
    void SetUp() override {
        RuntimeTest::SetUp();
        sound.createEffects();
    }
};

TEST_F(GameSoundTest, TheEffectChannelHoldsTheEffectStartedLast) {
    auto door = sound.play(Fx::uksAvaneb);
    auto back = sound.play(Fx::walkBak, 2);
    EXPECT_EQ(sound.myFXChan, back);
    EXPECT_EQ(back->loops(), 2);
    // Losing the slot does not stop a sound: the door effect plays on beside the newer one.
    EXPECT_TRUE(door->playing());
    EXPECT_EQ(sound.play(Fx::purunemine)->soundName(), "shatter");
}

// After volume 0 the newest effect is silent, the one before it stays at 1, and the next one
// starts at 0.
TEST_F(GameSoundTest, ANewEffectTransformReachesTheLatestEffectAndLaterOnesOnly) {
    auto earlier = sound.play(Fx::walkPast);
    auto latest = sound.play(Fx::selectah);
    sound.setEffectVolume(0);
    EXPECT_EQ(latest->effectiveVolume(), 0);
    EXPECT_EQ(earlier->effectiveVolume(), 1);
    EXPECT_EQ(sound.play(Fx::collectItem)->effectiveVolume(), 0);
    sound.setEffectVolume(1);
    EXPECT_EQ(sound.myFXChan->effectiveVolume(), 1);
}

TEST_F(GameSoundTest, AChannelOfItsOwnFollowsTheEffectsSwitchButNoOtherTransform) {
    sound.setEffectVolume(0);
    auto last = sound.play(Fx::walkPast);
    std::shared_ptr<rt::SoundChannel> fire = rt::SoundChannel::silent();
    fire->stop();  // stopping a fresh channel does nothing
    // The channel is replaced through the caller's variable, and myFXChan keeps the effect played
    // before.
    sound.playOn(fire, Fx::burning, 10000);
    EXPECT_EQ(fire->soundName(), "burning");
    EXPECT_EQ(fire->loops(), 10000);
    EXPECT_EQ(fire->effectiveVolume(), 0);  // started with the current effect transform
    EXPECT_EQ(sound.myFXChan, last);
    sound.setEffectVolume(1);
    EXPECT_EQ(fire->effectiveVolume(), 0) << "an activation's transform does not reach it";
    // Off and on again: the second switch brings the channel from 0 to 1, which setEffectVolume(1)
    // did not.
    sound.switchEffects(0);
    sound.switchEffects(1);
    EXPECT_EQ(fire->effectiveVolume(), 1);
    EXPECT_EQ(sound.myFXChan, last);
    sound.play(Fx::walkPast);
    sound.switchEffects(0);
    EXPECT_EQ(fire->effectiveVolume(), 0) << "later effects leave it the switch's";
    fire->stop();
    EXPECT_FALSE(fire->playing());
    fire->stop();
    EXPECT_TRUE(fire->stopped());
}

TEST_F(GameSoundTest, TheMusicLoopsAtFullVolumeUntilItsTransformChanges) {
    sound.startMusic();
    EXPECT_EQ(sound.myChannel->soundName(), "TitleMusic");
    EXPECT_EQ(sound.myChannel->loops(), 1000);
    EXPECT_EQ(sound.myChannel->effectiveVolume(), 1);
    // No music transform exists until a volume is first set; the music plays at 1 without one.
    EXPECT_FALSE(sound.myTransform);
    sound.setMusicVolume(0);
    EXPECT_EQ(sound.myChannel->effectiveVolume(), 0);
    sound.play(Fx::selectah);
    EXPECT_EQ(sound.myFXChan->effectiveVolume(), 1);
}

TEST_F(GameSoundTest, MembersShowChannelsByTheirSoundAndTransformsByVolume) {
    MemberRegistry r;
    sound.registerMembers(r);
    // Both members are null until a first effect plays and a first volume is set.
    EXPECT_EQ(r.value("myFXChan"), rt::Json(nullptr));
    EXPECT_EQ(r.value("myFXTransform"), rt::Json(nullptr));
    sound.play(Fx::selectah);
    sound.setEffectVolume(0);
    EXPECT_EQ(r.value("myFXChan"), rt::Json("selectah"));
    EXPECT_EQ(r.value("myFXTransform"), rt::Json(0.0));
    EXPECT_EQ(r.value("myFXpurunemine"), rt::Json("shatter"));
    EXPECT_EQ(r.value("myFXwalkPast"), rt::Json("walkPast"));
}

}  // namespace
}  // namespace game

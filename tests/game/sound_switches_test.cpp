// The music and effect switches and what activation does on ARM devices and on others.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

using testing::GameTest;

// Fixture for tests that follow one switch through three separate signs: the game's flag, the
// volume on the channel, and the look of the clip in the panel. A tap has to move all three
// together.
class SwitchesTest : public GameTest {
protected:
    // Each test comes through here, so both switches start on. Any device setting has to be made
    // before the call, because the call starts the game.
    void openPanel() {
        startOnMainMenu();
        run("tap optButton");
    }
    double musicVolume() { return game().sound.myChannel->effectiveVolume(); }
    // The channel is looked up again on each call, so a check made after another effect reads
    // whichever channel the game holds by then.
    double effectVolume() { return game().sound.myFXChan->soundTransform().volume; }
    // On is frame 1 at full alpha, off is frame 2 at alpha 0.5. The name is added to each check so
    // that a failure tells which of the two switches was wrong.
    void expectSwitch(const char* name, bool on) {
        auto& s = clipAt(std::string("valikud.") + name);
        EXPECT_EQ(s.currentFrame(), on ? 1 : 2) << name;
        EXPECT_EQ(s.alpha, on ? 1 : 0.5) << name;
    }
};

TEST_F(SwitchesTest, TheMusicSwitchMutesAndRestoresTheMusic) {
    openPanel();
    run("tap valikud.mySoundButton");
    run("expect var soundOn false");
    run("expect sound selectah");
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectVolume(), 1) << "the click is an effect";
    expectSwitch("mySoundButton", false);
    run("tap valikud.mySoundButton");
    run("expect var soundOn true");
    EXPECT_EQ(musicVolume(), 1);
    expectSwitch("mySoundButton", true);
}

TEST_F(SwitchesTest, TheEffectsSwitchSilencesItsOwnClickAndLaterEffects) {
    openPanel();
    run("tap valikud.mySoundFX");
    run("expect var FXOn false");
    run("expect sound selectah");
    // The click is still played, which is why the sound check above holds, but it already carries
    // the new volume of 0.
    EXPECT_EQ(effectVolume(), 0);
    expectSwitch("mySoundFX", false);
    // A second effect shows that the off state reaches sounds started later, not just the click
    // that was sounding at the switch.
    game().sound.play(Fx::collectItem);
    EXPECT_EQ(effectVolume(), 0) << "a pick-up while effects are off is silent";
    run("tap valikud.mySoundFX");
    run("expect var FXOn true");
    // The pick-up used this channel in between, so the name is checked first: it ties the volume
    // below to the new click.
    EXPECT_EQ(game().sound.myFXChan->soundName(), "selectah");
    EXPECT_EQ(effectVolume(), 1) << "switching on makes its own click heard";
    expectSwitch("mySoundFX", true);
}

TEST_F(SwitchesTest, TheEffectsSwitchLeavesTheMusicOff) {
    openPanel();
    run("tap valikud.mySoundButton");
    // Two taps put the effects off and on again. The music was switched off before them and has to
    // stay at 0 through both.
    run("tap valikud.mySoundFX");
    run("tap valikud.mySoundFX");
    EXPECT_EQ(musicVolume(), 0);
    run("expect var soundOn false");
}

// No arch is set here, so the fixture's default device takes the ARM path.
TEST_F(SwitchesTest, OnARMActivationSwitchesBothBackOnAtFullVolume) {
    openPanel();
    run("tap valikud.mySoundButton");
    run("tap valikud.mySoundFX");
    run("deactivate");
    EXPECT_EQ(runtime().stage().frameRate(), 1);
    run("expect var soundOn false");
    run("expect var FXOn false");
    // Both were already 0 from the taps, so these lines check that deactivation does not raise
    // them.
    EXPECT_EQ(game().sound.myTransform->volume, 0);
    EXPECT_EQ(game().sound.myFXTransform->volume, 0);
    run("activate");
    EXPECT_EQ(runtime().stage().frameRate(), 30);
    // Both flags were false before the pause, so activation sets them to true and does not bring
    // back the player's earlier choice.
    run("expect var soundOn true");
    run("expect var FXOn true");
    EXPECT_EQ(musicVolume(), 1);
    EXPECT_EQ(effectVolume(), 1);
    expectSwitch("mySoundButton", true);
    expectSwitch("mySoundFX", true);
}

TEST_F(SwitchesTest, DeactivationOnARMLeavesTheSwitchesLookingAsTheyWere) {
    openPanel();
    run("deactivate");
    expectSwitch("mySoundButton", true);
    expectSwitch("mySoundFX", true);
    // The music was never switched off in this test, so this 0 comes from deactivation alone,
    // while the switches keep their on look.
    EXPECT_EQ(game().sound.myChannel->soundTransform().volume, 0);
}

TEST_F(SwitchesTest, OffARMActivationLeavesTheGamesVolumesAndFrameRateAlone) {
    device.arch = "x86";
    openPanel();
    // The rate is read from the running stage, so the test claims only that it does not change,
    // whatever its value.
    const double rate = runtime().stage().frameRate();
    run("tap valikud.mySoundButton");
    run("deactivate");
    run("expect var soundOn false");
    run("expect var FXOn true");
    EXPECT_EQ(runtime().stage().frameRate(), rate);
    // The mixer's volume is separate from the game's own channels and flags: it drops to 0 while
    // FXOn stays true.
    EXPECT_EQ(runtime().service<rt::SoundMixer>().volume(), 0) << "the framework's own rule still applies";
    run("activate");
    run("expect var soundOn false");
    // On ARM this would be back at 1. Here the player's choice outlives the pause.
    EXPECT_EQ(game().sound.myChannel->soundTransform().volume, 0);
    EXPECT_EQ(runtime().stage().frameRate(), rate);
    expectSwitch("mySoundButton", false);
}

}  // namespace
}  // namespace game

// The panel's music and effect switches, and what activation does to sound and frame rate on ARM
// devices: every return to the app switches both back on at full volume, so a mute chosen in the
// panel does not outlast leaving the app.
#include "game/game_timeline.h"
#include "runtime/runtime.h"

namespace game {

void GameTimeline::showSwitch(std::string_view child, bool on) {
    auto& clip = get<rt::MovieClip>("valikud." + std::string(child));
    clip.alpha = on ? 1 : 0.5;
    clip.gotoAndStop(on ? 1 : 2);
}

void GameTimeline::toggleSound(rt::Event&) {
    sound.play(Fx::selectah);
    sound.soundOn = !sound.soundOn;
    sound.setMusicVolume(sound.soundOn ? 1 : 0);
    showSwitch("mySoundButton", sound.soundOn);
}

void GameTimeline::togFX(rt::Event&) {
    // The click starts with the old transform and becomes the effect channel, so the new one
    // silences it as it starts, or makes it heard; level 4's fire loop follows the switch too.
    sound.play(Fx::selectah);
    sound.FXOn = !sound.FXOn;
    sound.switchEffects(sound.FXOn ? 1 : 0);
    showSwitch("mySoundFX", sound.FXOn);
}

void GameTimeline::handleActivate(rt::Event&) {
    rt::Runtime::current().stage().setFrameRate(30);
    sound.FXOn = true;
    sound.soundOn = true;
    showSwitch("mySoundButton", true);
    showSwitch("mySoundFX", true);
    sound.setMusicVolume(1);
    sound.setEffectVolume(1);
}

void GameTimeline::handleDeactivate(rt::Event&) {
    rt::Runtime::current().stage().setFrameRate(1);
    sound.FXOn = false;
    sound.soundOn = false;
    sound.setMusicVolume(0);
    sound.setEffectVolume(0);
}

}  // namespace game

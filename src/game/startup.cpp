// The start-up script of frame 1: every piece of game state to its start value, the sounds, the
// options panel's listeners and the progress store. The timeline then plays on to the main menu.
#include "game/game_timeline.h"
#include "runtime/runtime.h"

namespace game {

// Resets the game state and wires the panel before opening the progress store. The lock update
// comes last, when the store has been opened and the level values are back at their start.
void GameTimeline::startUpScript() {
    part("levels").visible = false;
    part("optionsBut").visible = false;
    panelPart("uusGoTo").visible = false;
    panelPart("boxOfHelp").visible = false;
    panelPart("backster").visible = false;

    rateSoovitus = false;
    hetkePuhastus = nullptr;
    hetkeUninstall = nullptr;
    for (auto& l : levels_) l->kasInstallitud = false;
    for (auto& l : levels_) {
        // Each level's entry starts one past its own number: level 3 gets 4.
        progress.kontrollerCHof(l->number()) = l->number() + 1;
        l->setStartValues();
    }

    auto& runtime = rt::Runtime::current();
    runtime.stage().showDefaultContextMenu = false;

    // Both switches start on, so the first tap on mySoundButton flips soundOn to false and sets
    // the music volume to 0.
    sound.FXOn = true;
    sound.soundOn = true;
    sound.createEffects();
    sound.myFXChan = rt::SoundChannel::silent();
    sound.startMusic();

    addTap(panelPart("mySoundButton"), "toggleSound", &GameTimeline::toggleSound);
    addTap(panelPart("mySoundFX"), "togFX", &GameTimeline::togFX);
    addTap(part("optionsBut"), "opp1", &GameTimeline::opp1);
    addTap(panelPart("klose"), "opp", &GameTimeline::opp);
    addTap(panelPart("howTo"), "how", &GameTimeline::how);
    addTap(panelPart("backster"), "tagasiHowTost", &GameTimeline::tagasiHowTost);
    addTap(panelPart("goTo"), "backToHome", &GameTimeline::backToHome);
    addTap(panelPart("levInside"), "backLevel", &GameTimeline::backLevel);
    addTap(panelPart("moreEsc"), "moreMore", &GameTimeline::moreMore);

    progress.open(runtime.stores());

    if (runtime.device().cpuArchitecture == "ARM") {
        // The handlers capture this, so the timeline must stay alive for as long as the stage can
        // call them. On any other architecture neither is added, and leaving the app then does not
        // reach the frame rate and volume changes they make.
        runtime.stage().addEventListener(rt::events::Activate, rt::ListenerKey("handleActivate", this),
                                         [this](rt::Event& e) { handleActivate(e); });
        runtime.stage().addEventListener(rt::events::Deactivate, rt::ListenerKey("handleDeactivate", this),
                                         [this](rt::Event& e) { handleDeactivate(e); });
    }

    progress.updateLocked();
}

}  // namespace game

// The end screen (frame 214, "l6pp"), reached only from level 12's exit: back to the main menu,
// rating and more games. It sets neither hook, so the options panel's exits cannot reach it; the
// options button is hidden instead.
#include "content/cg.h"
#include "game/game_timeline.h"

namespace game {

void GameTimeline::endScreenScript() {
    addTap(part("backsButton3"), "backs3_fnc", &GameTimeline::backs3_fnc);
    part("optionsBut").visible = false;
    addTap(part("rateButtonEnd"), "endButton_fnc", &GameTimeline::endButton_fnc);
    addTap(part("needToLink"), "needTo_fnc", &GameTimeline::needTo_fnc);
}

void GameTimeline::backs3_fnc(rt::Event&) {
    sound.play(Fx::selectah);
    removeTap(part("rateButtonEnd"), "endButton_fnc");
    removeTap(part("backsButton3"), "backs3_fnc");
    removeTap(part("needToLink"), "needTo_fnc");
    gotoAndStop("menuScreen");
}

void GameTimeline::endButton_fnc(rt::Event&) {
    sound.play(Fx::selectah);
    fw::CG::sys_star_handler();
}

void GameTimeline::needTo_fnc(rt::Event&) {
    sound.play(Fx::selectah);
    fw::CG::sys_store_handler();
}

}  // namespace game

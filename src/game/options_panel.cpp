// The options panel `valikud`: one object over every frame, open at y 284 and closed at y -160. It
// opens from the main menu in its main-menu form (a close button of its own, no way out of a
// level) and from the in-level options button in its in-level form, which also asks for an
// interstitial a second after each tap.
#include "ads/ad_ios_util.h"
#include "content/cg.h"
#include "game/game_timeline.h"
#include "game/timeline_layout.h"
#include "utils/delay.h"

namespace game {

rt::DisplayObject& GameTimeline::panelPart(std::string_view child) {
    return get<rt::DisplayObject>("valikud." + std::string(child));
}

void GameTimeline::menukas() {
    auto& panel = part("valikud");
    if (panel.y == kPanelClosedY) {
        sound.play(Fx::selectah);
        panel.y = kPanelOpenY;
    } else if (panel.y == kPanelOpenY) {
        sound.play(Fx::selectah);
        panel.y = kPanelClosedY;
    }
}

void GameTimeline::opp1(rt::Event&) {
    menukas();
    fw::Delay::doIt(1000, [this] { showAdsFuntion(); });
}

void GameTimeline::showAdsFuntion() {
    ads::AdIosUtil::getInstance().showInterstitialByAdTypeAndFailTimes(1);
}

void GameTimeline::opp(rt::Event&) {
    menukas();
}

void GameTimeline::oppt(rt::Event&) {
    addTap(panelPart("uusGoTo"), "tagasi", &GameTimeline::tagasi);
    sound.play(Fx::selectah);
    panelPart("levInside").visible = false;
    part("optButton").visible = false;
    part("levButton").visible = false;
    panelPart("uusGoTo").visible = true;
    panelPart("goTo").visible = false;
    panelPart("klose").visible = false;
    part("valikud").y = kPanelOpenY;
}

void GameTimeline::tagasi(rt::Event&) {
    sound.play(Fx::selectah);
    panelPart("levInside").visible = true;
    part("optButton").visible = true;
    part("levButton").visible = true;
    panelPart("uusGoTo").visible = false;
    panelPart("goTo").visible = true;
    panelPart("klose").visible = true;
    part("valikud").y = kPanelClosedY;
    removeTap(panelPart("uusGoTo"), "tagasi");
}

void GameTimeline::how(rt::Event&) {
    const int frame = currentFrame();
    if (frame != kMainMenuFrame && frame <= kLevelSelectFrame) return;
    sound.play(Fx::selectah);
    for (const char* child : {"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo"})
        panelPart(child).visible = false;
    panelPart(frame == kMainMenuFrame ? "uusGoTo" : "goTo").visible = false;
    panelPart("boxOfHelp").visible = true;
    panelPart("backster").visible = true;
}

void GameTimeline::tagasiHowTost(rt::Event&) {
    const int frame = currentFrame();
    if (frame != kMainMenuFrame && frame <= kLevelSelectFrame) return;
    sound.play(Fx::selectah);
    for (const char* child : {"moreEsc", "mySoundFX", "mySoundButton", "howTo"}) panelPart(child).visible = true;
    if (frame == kMainMenuFrame) {
        panelPart("uusGoTo").visible = true;
        panelPart("levInside").visible = false;
    } else {
        panelPart("levInside").visible = true;
        panelPart("goTo").visible = true;
        panelPart("uusGoTo").visible = false;
    }
    panelPart("boxOfHelp").visible = false;
    panelPart("backster").visible = false;
}

void GameTimeline::leaveLevel(std::string_view label) {
    sound.play(Fx::selectah);
    // The hooks are none only before the first level has been entered.
    if (hetkePuhastus) hetkePuhastus();
    if (hetkeUninstall) hetkeUninstall();
    part("optionsBut").visible = false;
    part("valikud").y = kPanelClosedY;
    gotoAndStop(label);
}

void GameTimeline::backToHome(rt::Event&) {
    leaveLevel("menuScreen");
}

void GameTimeline::backLevel(rt::Event&) {
    leaveLevel("selectScreen");
}

void GameTimeline::moreMore(rt::Event&) {
    fw::CG::sys_more_handler();
}

}  // namespace game

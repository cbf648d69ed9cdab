// The main menu (frame 2) and the level select (frame 3), the only frames whose scripts stop the
// timeline. Play resumes at the highest unlocked level; the level select enables the levels below
// the unlock count.
#include <string>

#include "content/cg.h"
#include "game/game_timeline.h"
#include "runtime/log.h"
#include "utils/location_util.h"

namespace game {

namespace {
std::string nameOf(rt::Event& event) {
    auto* o = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    return o ? o->name() : std::string();
}
// Gives the button's path inside the levels object: 3 becomes "levels.lv3".
std::string levelButton(int n) {
    return "levels.lv" + std::to_string(n);
}
}  // namespace

void GameTimeline::mainMenuScript() {
    stop();
    part("levels").visible = false;
    // The names given to addTap here are repeated in removeMainMenuListeners, so change both
    // together. The three sys_ buttons share one handler, which tells them apart by object name.
    addTap(part("playBut"), "menuPlay", &GameTimeline::menuPlay);
    addTap(part("levButton"), "leva", &GameTimeline::leva);
    addTap(part("optButton"), "oppt", &GameTimeline::oppt);
    addTap(part("moreGamesBut"), "more_fnc", &GameTimeline::more_fnc);
    addTap(part("sys_more"), "sysHandler", &GameTimeline::sysHandler);
    addTap(part("sys_store"), "sysHandler", &GameTimeline::sysHandler);
    addTap(part("sys_star"), "sysHandler", &GameTimeline::sysHandler);
    cnhandler({find("sys_store"), find("sys_star")});
}

void GameTimeline::cnhandler(std::initializer_list<rt::DisplayObject*> objects) {
    // Visibility is written both ways, so a button hidden on an earlier visit shows again once
    // either condition ends.
    const bool hide = fw::LocationUtil::language() == "zh-CN" && isTesting();
    for (auto* o : objects)
        if (o) o->visible = !hide;
}

// Run by menuPlay and leva before they jump to another frame. oppt does not call it, since the
// options panel opens over the menu without leaving it.
void GameTimeline::removeMainMenuListeners() {
    removeTap(part("playBut"), "menuPlay");
    removeTap(part("levButton"), "leva");
    removeTap(part("optButton"), "oppt");
    removeTap(part("moreGamesBut"), "more_fnc");
    removeTap(part("sys_more"), "sysHandler");
    removeTap(part("sys_store"), "sysHandler");
    removeTap(part("sys_star"), "sysHandler");
}

void GameTimeline::menuPlay(rt::Event&) {
    sound.play(Fx::selectah);
    removeMainMenuListeners();
    part("optionsBut").visible = true;
    // The highest unlocked level is one below the count: a count of 5 goes to "lefkalv4", and the
    // lowest count, 2, to "lefkalv1".
    gotoAndStop("lefkalv" + std::to_string(progress.numberOfButtons - 1));
}

void GameTimeline::leva(rt::Event&) {
    sound.play(Fx::selectah);
    removeMainMenuListeners();
    gotoAndStop("selectScreen");
}

void GameTimeline::more_fnc(rt::Event&) {
    sound.play(Fx::selectah);
    fw::CG::sys_store_handler();
}

void GameTimeline::sysHandler(rt::Event& event) {
    const std::string name = nameOf(event);
    // Names without "sys_" are dropped silently, including the empty name nameOf gives for a
    // target that is not a display object. An unknown name that contains it is traced below.
    if (name.find("sys_") == std::string::npos) return;
    if (name == "sys_more")
        fw::CG::sys_more_handler();
    else if (name == "sys_store")
        fw::CG::sys_store_handler();
    else if (name == "sys_star")
        fw::CG::sys_star_handler();
    else if (name == "sys_exit")
        fw::CG::sys_exit_handler();
    else
        rt::traceLine("sysHandler: no action for " + name);
}

void GameTimeline::levelSelectScript() {
    stop();
    addTap(part("backsButton"), "menuBack", &GameTimeline::menuBack);
    part("levels").visible = true;
    // Every button is dimmed and disabled first, so nothing carries over from an earlier visit;
    // the next loop then enables the unlocked ones.
    for (int n = 1; n <= ProgressStore::kLevels; ++n) {
        auto& button = part(levelButton(n));
        button.alpha = 0.5;
        button.mouseEnabled = false;
    }
    // With a count of 5, buttons 1 to 4 are enabled. The loop variable is not local, so it keeps
    // the value 5 afterwards.
    for (i = 1; i < progress.numberOfButtons; ++i) {
        auto& button = part(levelButton(i));
        addTap(button, "moseDown", &GameTimeline::moseDown);
        button.mouseEnabled = true;
        button.alpha = 1;
    }
}

void GameTimeline::removeLevelSelectListeners() {
    removeTap(part("backsButton"), "menuBack");
    // Covers the same buttons as levelSelectScript only while the count is unchanged since that
    // ran.
    for (int n = 1; n < progress.numberOfButtons; ++n) removeTap(part(levelButton(n)), "moseDown");
}

void GameTimeline::menuBack(rt::Event&) {
    part("levels").visible = false;
    sound.play(Fx::selectah);
    removeLevelSelectListeners();
    prevFrame();
}

void GameTimeline::moseDown(rt::Event& event) {
    const std::string button = nameOf(event);
    part("levels").visible = false;
    sound.play(Fx::selectah);
    part("optionsBut").visible = true;
    removeLevelSelectListeners();
    // A button named lv3 leads to "lefkalv3", the same form of label that menuPlay builds.
    gotoAndStop("lefka" + button);
}

}  // namespace game

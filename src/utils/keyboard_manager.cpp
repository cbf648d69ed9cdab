/*
 * Turns key presses on the stage into the quit dialog or the debug monitor. The stage must be set
 * before initialize runs, which otherwise logs an error and listens for nothing.
 */
#include "utils/keyboard_manager.h"

#include "debug/movie_monitor.h"
#include "model/lib_consts.h"
#include "runtime/display.h"
#include "runtime/runtime.h"
#include "utils/ane_util.h"
#include "utils/log.h"

namespace fw {

KeyboardManager& KeyboardManager::getInstance() {
    return rt::Runtime::current().service<KeyboardManager>();
}

void KeyboardManager::initialize() {
    if (!LibConsts.stage) {
        Log::error("KeyboardManager", "no stage");
        return;
    }
    LibConsts.stage->addEventListener(rt::events::KeyDown, {"KeyboardManager", this},
                                      [this](rt::Event& e) { onKeyDown(e); });
}

void KeyboardManager::onKeyDown(rt::Event& event) {
    if (event.keyCode == rt::keys::Back) {
        // Cancels the key's default action, leaving the decision to the dialog.
        event.preventDefault();
        Log::traced("KeyboardManager", "Back");
        AneUtil::exitGame();
    } else if (event.keyCode == rt::keys::Menu && LibConsts.isDebug) {
        toggleMonitor();
    }
}

void KeyboardManager::toggleMonitor() {
    rt::Stage* stage = LibConsts.stage;
    // Made at the first press and kept, so later presses only flip its visibility.
    if (!monitor_) {
        monitor_ = MovieMonitor::create();
        if (!monitor_ || !stage) return;
        stage->addChild(monitor_);
        // Starts hidden so that the flip below shows it on this same press.
        monitor_->visible = false;
    }
    monitor_->visible = !monitor_->visible;
    // Added again so that it stands above everything added since.
    if (monitor_->visible && stage) stage->addChild(monitor_);
}

}  // namespace fw

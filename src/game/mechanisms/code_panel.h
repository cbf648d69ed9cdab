#pragma once
// The pop-up form of a lock: its dials (or tiles) and a close button, hidden on every entry of
// the scene, shown by a tap on the opener while the opener's condition holds, hidden again by the
// close button. Opening and closing leave the dials' frames as they are.
#include <memory>
#include <string>
#include <vector>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/display.h"

namespace game::mechanisms {

class CodePanel {
public:
    struct Config {
        // Whether the opener acts (the level-3 computer refuses once its code is accepted).
        Condition openerAllowed;
        PlayEffect play;
        // The names of the opener's and the close button's handlers, as the level's story gives
        // them.
        std::string openerHandler = {};
        std::string closeHandler = {};
    };

    CodePanel(Config config, SceneListeners& listeners);
    CodePanel(const CodePanel&) = delete;
    CodePanel& operator=(const CodePanel&) = delete;
    ~CodePanel();

    // The panel's part of the scene set-up: the parts and the close button hidden, the close
    // listener added, and the opener's when there is one. A level whose opener does more than
    // open the panel passes none and calls open() from its own handler.
    void install(const std::vector<rt::DisplayObject*>& parts, rt::DisplayObject& closeButton,
                 rt::DisplayObject* opener);
    void teardown();

    // `selectah`, and the parts and the close button shown.
    void open();
    // `valikItemBC`, and the parts and the close button hidden.
    void close();
    // Hidden without a sound (a lock's success).
    void hide();

private:
    void show(bool shown);

    Config config_;
    SceneListeners& listeners_;
    std::vector<std::shared_ptr<rt::DisplayObject>> parts_;
    std::shared_ptr<rt::DisplayObject> closeButton_;
};

}  // namespace game::mechanisms

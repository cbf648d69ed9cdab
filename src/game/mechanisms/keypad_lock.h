#pragma once
// A safe in a close-up that opens when a four-digit code is typed on its pop-up keypad. There is
// no enter key: a frame checker opens it as soon as the typed entry equals the answer and the
// lock's gate holds. The level builds one per lock and installs it on every visit of the scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/display.h"

namespace game::mechanisms {

class KeypadLock {
public:
    // Where the open safe leads: the first route whose condition holds is taken.
    struct Route {
        Condition when;
        // State changes made before the safe opens (a slot put into its used state).
        Action changes;
        // The scene teardown and the move to the route's scene.
        Action leave;
    };
    struct Config {
        // Exactly four digits, compared with the entry as text.
        std::string answer;
        Condition gate;
        std::vector<Route> routes;
        PlayEffect play;
    };
    // The lock scene's objects, looked up by the level on each visit.
    struct Parts {
        rt::DisplayObject& opener;
        rt::DisplayObject& keypad;
        std::array<rt::DisplayObject*, 10> digits;
        rt::DisplayObject& clear;
        std::array<rt::DisplayObject*, 2> close;
        rt::TextField& readout;
    };

    // The entry is the level's text member; it lives across the level's scenes but every visit
    // starts it empty. Refuses (std::invalid_argument) an answer that is not four digits, which
    // no keypad could ever match.
    KeypadLock(Config config, std::string& entry, SceneListeners& listeners);
    KeypadLock(const KeypadLock&) = delete;
    KeypadLock& operator=(const KeypadLock&) = delete;
    ~KeypadLock();

    // The lock's part of the scene set-up: keypad hidden, entry and read-out empty, the key,
    // close and opener listeners and the frame checker added.
    void install(const Parts& parts);
    // Takes off everything install added.
    void teardown();

private:
    void typeDigit(char digit);
    void clearLast();
    void closeKeypad();
    void check();
    void showEntry();

    Config config_;
    std::string& entry_;
    SceneListeners& listeners_;
    std::shared_ptr<rt::DisplayObject> keypad_;
    std::shared_ptr<rt::TextField> readout_;
};

}  // namespace game::mechanisms

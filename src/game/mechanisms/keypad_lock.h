#pragma once
// A safe in a close-up that opens when a four-digit code is typed on its pop-up keypad. There is
// no enter key: a frame checker opens it as soon as the typed entry equals the answer and the
// lock's gate holds. The level builds one per lock and installs it on every visit of the scene.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/display.h"

namespace rt {
class InstanceUses;
}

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
    // The names of the lock's handlers as the level's story gives them. The digit keys' handlers
    // are one family, the stem followed by the key's digit ("lisaNm" names lisaNm0 to lisaNm9).
    struct Handlers {
        std::string opener;
        std::string digitStem;
        std::string clear;
        std::string close;
        std::string checker;
    };
    struct Config {
        // Exactly four digits, compared with the entry as text.
        std::string answer;
        Condition gate;
        std::vector<Route> routes;
        PlayEffect play;
        Handlers handlers = {};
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
    // Where a lock's objects stand: the opener, and the keypad clip whose keys and read-out are its
    // children, named by the keys' prefix and nm0 to nm9, nmC, cSule, cTagasi and cArv (level 8's
    // prefix is "LV8": "LV8kalkulaator.LV8nm0").
    struct Placement {
        std::string_view opener;
        std::string_view keypad;
        std::string_view keyPrefix;

        // The objects on the current frame of the timeline.
        Parts lookUp(rt::Container& timeline) const;
        // The objects' paths, for the start-up check of the lock's frame.
        void declareUses(rt::InstanceUses& uses, int frame) const;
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

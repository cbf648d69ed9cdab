#pragma once
// A place shown closed on one scene and open on the scene or scenes right after it, switched by
// one hotspot on each side with the same sound both ways. Which side shows is simply the current
// scene; an instance may also keep a level flag of it for other handlers (the back buttons'
// choice of hub view).
#include "game/effect_sounds.h"

namespace game {

struct TogglePair {
    Fx sound;
    // Set by opening and cleared by closing, before the move.
    bool* openFlag = nullptr;
};

}  // namespace game

#pragma once
// What a level hands a shared puzzle mechanism: its conditions on the level's flags and slots,
// its actions, and the way its effect sounds are played. The mechanisms know nothing else of
// the level that uses them.
#include <functional>
#include <memory>

#include "game/effect_sounds.h"
#include "runtime/display.h"

namespace game::mechanisms {

// Plays an effect sound on the shell's effect channel.
using PlayEffect = std::function<void(Fx effect)>;
// A test of the level's state; an empty one always holds.
using Condition = std::function<bool()>;
// A step the level takes (flags, slots, teardown and move).
using Action = std::function<void()>;

inline bool holds(const Condition& c) { return !c || c(); }
inline void run(const Action& a) {
    if (a) a();
}
inline void play(const PlayEffect& p, Fx effect) {
    if (p) p(effect);
}

// A scene object held for the length of a visit. Holding it shared keeps a mechanism's calls
// harmless if the timeline drops the object before the scene's teardown has run.
template <class T>
std::shared_ptr<T> hold(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace game::mechanisms

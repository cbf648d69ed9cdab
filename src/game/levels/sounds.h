#pragma once
// The effect sounds one step of a handler plays, in order: they sound together, and the effect
// channel holds the last. An effect plays once unless the step gives it a loop count.
#include <initializer_list>
#include <vector>

#include "game/effect_sounds.h"

namespace game {

// One effect of a step and how many times it plays through.
struct Effect {
    Effect(Fx fx, int loops = 1) : fx(fx), loops(loops) {}
    Fx fx;
    int loops;
};

// `putPlace` played twice through: looped(Fx::putPlace, 2).
inline Effect looped(Fx fx, int loops) {
    return {fx, loops};
}

struct Sounds {
    Sounds(Fx fx) : list{Effect(fx)} {}
    Sounds(Effect effect) : list{effect} {}
    Sounds(std::initializer_list<Effect> effects) : list(effects) {}
    std::vector<Effect> list;
};

}  // namespace game

#pragma once
// The effect sounds one step of a handler plays, in order: they sound together, and the effect
// channel holds the last.
#include <initializer_list>
#include <vector>

#include "game/effect_sounds.h"

namespace game {

struct Sounds {
    Sounds(Fx fx) : list{fx} {}
    Sounds(std::initializer_list<Fx> fxs) : list(fxs) {}
    std::vector<Fx> list;
};

}  // namespace game

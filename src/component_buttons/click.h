#pragma once
// A click: a press and a release on the same object. The runtime reports presses and releases;
// a release counts as a click of the object that also took the press.
#include <functional>

#include "runtime/display.h"

namespace fw {

// Calls onClick for each click on the object, for as long as the object lives.
void onEachClick(rt::DisplayObject& object, std::function<void()> onClick);

}  // namespace fw

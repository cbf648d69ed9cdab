/*
 * Turns a mouse release into a click by asking the runtime whether the same object took the press;
 * other releases are ignored.
 */
#include "component_buttons/click.h"

#include "runtime/runtime.h"

namespace fw {

void onEachClick(rt::DisplayObject& object, std::function<void()> onClick) {
    object.addEventListener(rt::events::MouseUp, {"click", &object},
                            [&object, onClick = std::move(onClick)](rt::Event&) {
                                if (rt::Runtime::current().pressedTarget() == &object) onClick();
                            });
}

}  // namespace fw

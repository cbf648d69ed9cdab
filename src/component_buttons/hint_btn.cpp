/*
 * Opens the walkthrough on a click, then keeps the button dimmed and disabled until a delayed call
 * restores it.
 */
#include "component_buttons/hint_btn.h"

#include "component_buttons/click.h"
#include "model/lib_consts.h"
#include "utils/delay.h"
#include "utils/share_util.h"

namespace fw {

HintBtn::HintBtn() {
    onEachClick(*this, [this] { onClick(); });
    if (LibConsts.isDebug) visible = false;
}

void HintBtn::onClick() {
    mouseEnabled = false;
    alpha = 0.25;
    ShareUtil::walkthrough();
    // Held weakly, so a button destroyed during the rest is simply skipped.
    Delay::doIt(REST_MS, [self = weak_from_this()] {
        if (auto button = self.lock()) {
            button->mouseEnabled = true;
            button->alpha = 1;
        }
    });
}

}  // namespace fw

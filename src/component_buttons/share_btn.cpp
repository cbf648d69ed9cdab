/*
 * Hooks up the clip's clicks from a script on frame 1 and passes each on to ShareUtil::share_1().
 */
#include "component_buttons/share_btn.h"

#include "component_buttons/click.h"
#include "utils/share_util.h"

namespace fw {

ShareBtn::ShareBtn(std::shared_ptr<const rt::ClipDef> def) : rt::MovieClip(std::move(def)) {
    addFrameScript(1, [this] { onEachClick(*this, [this] { share(); }); });
}

void ShareBtn::share() {
    ShareUtil::share_1();
}

}  // namespace fw

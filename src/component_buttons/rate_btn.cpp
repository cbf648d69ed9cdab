/*
 * Sends clicks to ShareUtil::rate() and sets visibility once, at construction; without a manifest
 * the button starts hidden.
 */
#include "component_buttons/rate_btn.h"

#include "component_buttons/click.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "utils/share_util.h"

namespace fw {

RateBtn::RateBtn() {
    onEachClick(*this, [] { ShareUtil::rate(); });
    visible = LibConsts.manifest && LibConsts.manifest->is_enable_illegal_rate;
}

}  // namespace fw

#pragma once
// The sizes of the promotion strip's icons, in stage points: one cell is an icon and a gap.
namespace fw {

struct PromotionConst {
    static constexpr double APP_ITEM_WIDTH = 64;
    static constexpr double APP_ITEM_HEIGHT = 64;
    static constexpr double APP_ITEM_GAP_X = 6;
};

}  // namespace fw

// The level exit handler, the one way on from a level's door-open view. Its ad request, the
// promotion and the share sheet report nothing back: the level is finished whatever they do. The
// options panel is left as it is, open or closed.
#include "app/root.h"
#include "content/cg.h"
#include "game/game_timeline.h"
#include "game/levels/level.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "utils/share_util.h"

namespace game {

namespace {
// The levels after whose exit the in-game sequel promotion is asked for.
constexpr int kPromotionAfter = 8;
}  // namespace

void Level::levelExit() {
    fw::CG::ad_fullscreen_show_handler();
    game_.sound.play(Fx::levComp);
    if (game_.hetkePuhastus) game_.hetkePuhastus();
    if (game_.hetkeUninstall) game_.hetkeUninstall();
    const bool last = number_ == ProgressStore::kLevels;
    game_.gotoAndStop(last ? std::string("l6pp") : "lefkalv" + std::to_string(number_ + 1));
    if (number_ == kPromotionAfter || last) {
        fw::Root* root = fw::LibConsts.root;
        if (root && root->manifest) root->manifest->tryPromotion_gameing(true);
    }
    if (last) fw::ShareUtil::share_1();
}

}  // namespace game

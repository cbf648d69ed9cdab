#include "game/levels/level11.h"

#include "game/member_registry.h"

namespace game {

void Level11::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV11item1);
    GAME_MEMBER(r, LV11item2);
    GAME_MEMBER(r, LV11item3);
    GAME_MEMBER(r, LV11item4);
    GAME_MEMBER(r, LV11item5);
    GAME_MEMBER(r, LV11item5_2);
    GAME_MEMBER(r, LV11item6);
    GAME_MEMBER(r, LV11item8);
    GAME_MEMBER(r, LV11item9);
    GAME_MEMBER(r, LV11maal);
    GAME_MEMBER(r, LV11asukas);
    GAME_MEMBER(r, LV11valgus);
    GAME_MEMBER(r, LV11head);
}

}  // namespace game

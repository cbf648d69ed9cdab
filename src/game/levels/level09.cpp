#include "game/levels/level09.h"

#include "game/member_registry.h"

namespace game {

void Level09::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV9item1);
    GAME_MEMBER(r, LV9item2);
    GAME_MEMBER(r, LV9item3);
    GAME_MEMBER(r, LV9item4);
    GAME_MEMBER(r, LV9item5);
    GAME_MEMBER(r, LV9karpLahti);
    GAME_MEMBER(r, LV9kast);
    GAME_MEMBER(r, LV9k1);
    GAME_MEMBER(r, LV9k2);
    GAME_MEMBER(r, LV9k3);
    GAME_MEMBER(r, LV9k4);
    GAME_MEMBER(r, LV9vinylPaigas);
    GAME_MEMBER(r, LV9raamat);
    GAME_MEMBER(r, LV9uusVaartus);
}

}  // namespace game

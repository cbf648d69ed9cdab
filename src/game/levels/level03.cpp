#include "game/levels/level03.h"

#include "game/member_registry.h"

namespace game {

void Level03::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV3klaasKatki);
    GAME_MEMBER(r, LV3item1);
    GAME_MEMBER(r, LV3item2);
    GAME_MEMBER(r, LV3item3);
    GAME_MEMBER(r, LV3item4);
    GAME_MEMBER(r, LV3item5);
    GAME_MEMBER(r, LV3puhastatud);
    GAME_MEMBER(r, LV3arvutiKood);
    GAME_MEMBER(r, LV3kastiKood);
    GAME_MEMBER(r, erased);
}

}  // namespace game

#include "game/levels/level05.h"

#include "game/member_registry.h"

namespace game {

void Level05::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV5item1);
    GAME_MEMBER(r, LV5item2);
    GAME_MEMBER(r, LV5item3);
    GAME_MEMBER(r, LV5item4);
    GAME_MEMBER(r, LV5item5);
    GAME_MEMBER(r, LV5chestAvatud);
    GAME_MEMBER(r, LV5teemantPaigas);
    GAME_MEMBER(r, LV5tellisEest);
    GAME_MEMBER(r, LV5valatud);
    GAME_MEMBER(r, LV5polenud);
    GAME_MEMBER(r, LV5lahendatud);
}

}  // namespace game

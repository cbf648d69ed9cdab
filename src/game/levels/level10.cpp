#include "game/levels/level10.h"

#include "game/member_registry.h"

namespace game {

void Level10::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV10item1);
    GAME_MEMBER(r, LV10item2);
    GAME_MEMBER(r, LV10item3);
    GAME_MEMBER(r, LV10item4);
    GAME_MEMBER(r, LV10item5);
    GAME_MEMBER(r, LV10item6);
    GAME_MEMBER(r, LV10item7);
    GAME_MEMBER(r, LV10horus);
    GAME_MEMBER(r, LV10anubis);
    GAME_MEMBER(r, LV10tellis);
    GAME_MEMBER(r, LV10maasAuk);
    GAME_MEMBER(r, LV10sarko);
    GAME_MEMBER(r, LV10silm);
    GAME_MEMBER(r, LV10stringCH21);
}

}  // namespace game

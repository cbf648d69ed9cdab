#include "game/levels/level06.h"

#include "game/member_registry.h"

namespace game {

void Level06::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV6item1);
    GAME_MEMBER(r, LV6item2);
    GAME_MEMBER(r, LV6item3);
    GAME_MEMBER(r, LV6item4);
    GAME_MEMBER(r, LV6item6);
    GAME_MEMBER(r, LV6item7);
    GAME_MEMBER(r, LV6item8);
    GAME_MEMBER(r, LV6voodiAll);
    GAME_MEMBER(r, LV6jalgSaetud);
    GAME_MEMBER(r, LV6seierid);
    GAME_MEMBER(r, LV6loigatud);
    GAME_MEMBER(r, LV6pinnasNumber);
    GAME_MEMBER(r, LV6lohutud);
    GAME_MEMBER(r, LV6linkPaigas);
    GAME_MEMBER(r, LV6luukLahti);
    GAME_MEMBER(r, LV6kaevatud);
}

}  // namespace game

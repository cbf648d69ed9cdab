#include "game/levels/level08.h"

#include "game/member_registry.h"

namespace game {

void Level08::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV8item1);
    GAME_MEMBER(r, LV8item2);
    GAME_MEMBER(r, LV8item3);
    GAME_MEMBER(r, LV8item4);
    GAME_MEMBER(r, LV8lamp);
    GAME_MEMBER(r, LV8akva);
    GAME_MEMBER(r, LV8maal);
    GAME_MEMBER(r, LV8maal2);
    GAME_MEMBER(r, LV8onoff);
    GAME_MEMBER(r, LV8tvnumber1);
    GAME_MEMBER(r, LV8tvnumber2);
    GAME_MEMBER(r, LV8tvnumber3);
    GAME_MEMBER(r, LV8misVolume);
    GAME_MEMBER(r, LV8vastus);
}

}  // namespace game

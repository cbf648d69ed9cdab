#include "game/levels/level07.h"

#include "game/member_registry.h"

namespace game {

void Level07::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV7item1);
    GAME_MEMBER(r, LV7item2);
    GAME_MEMBER(r, LV7item3);
    GAME_MEMBER(r, LV7item5);
    GAME_MEMBER(r, LV7link);
    GAME_MEMBER(r, LV7tekike);
}

}  // namespace game

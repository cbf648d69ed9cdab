#include "game/levels/level01.h"

#include "game/member_registry.h"

namespace game {

void Level01::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV1ounVoetud);
    GAME_MEMBER(r, LV1kaalud);
    GAME_MEMBER(r, LV1item3);
    GAME_MEMBER(r, LV1item1);
    GAME_MEMBER(r, LV1votiSees);
    GAME_MEMBER(r, vastus);
}

}  // namespace game

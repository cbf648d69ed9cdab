#include "game/levels/level12.h"

#include "game/member_registry.h"

namespace game {

void Level12::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV12item2);
    GAME_MEMBER(r, LV12item3);
    GAME_MEMBER(r, LV12item4);
    GAME_MEMBER(r, LV12item5);
    GAME_MEMBER(r, LV12item6);
    GAME_MEMBER(r, LV12item7);
    GAME_MEMBER(r, LV12item8);
    GAME_MEMBER(r, LV12item10);
    GAME_MEMBER(r, LV12item11);
    GAME_MEMBER(r, LV12kroon);
    GAME_MEMBER(r, LV12rohOK);
    GAME_MEMBER(r, LV12sinOK);
    GAME_MEMBER(r, LV12kolOK);
    GAME_MEMBER(r, LV12punOK);
    GAME_MEMBER(r, LV12allOK);
    GAME_MEMBER(r, LV12lights);
    GAME_MEMBER(r, LV12karp);
    GAME_MEMBER(r, LV12pann);
    GAME_MEMBER(r, LV12puhastatud);
    GAME_MEMBER(r, LV12erased);
    GAME_MEMBER(r, LV12koos);
}

}  // namespace game

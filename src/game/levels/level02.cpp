#include "game/levels/level02.h"

#include "game/member_registry.h"

namespace game {

void Level02::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV2kraan);
    GAME_MEMBER(r, LV2votiSees);
    GAME_MEMBER(r, LV2pump);
    GAME_MEMBER(r, LV2pumbatud);
    GAME_MEMBER(r, LV2item1);
    GAME_MEMBER(r, LV2item2);
    GAME_MEMBER(r, LV2item3);
    GAME_MEMBER(r, LV2item4);
    GAME_MEMBER(r, LV2k1);
    GAME_MEMBER(r, LV2k2);
    GAME_MEMBER(r, LV2k3);
    GAME_MEMBER(r, LV2k4);
    GAME_MEMBER(r, LV2vetsuKaas);
    GAME_MEMBER(r, LV2plaatMaas);
    GAME_MEMBER(r, LV2vesiVannis);
}

}  // namespace game

#include "game/levels/level04.h"

#include "game/member_registry.h"

namespace game {

void Level04::setStartValues() {
    resetFlags();
    myFXChanLV4 = rt::SoundChannel::silent();
}

void Level04::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, LV4item1);
    GAME_MEMBER(r, LV4item2);
    GAME_MEMBER(r, LV4item3);
    GAME_MEMBER(r, LV4item4);
    GAME_MEMBER(r, LV4item5);
    GAME_MEMBER(r, LV4vesiKlaas);
    GAME_MEMBER(r, LV4kustutatud);
    GAME_MEMBER(r, LV4lukkAvatud);
    GAME_MEMBER(r, LV4valgustatud);
    r.addComputed("myFXChanLV4", [this]() -> rt::Json {
        if (myFXChanLV4->soundName().empty()) return nullptr;
        return myFXChanLV4->soundName();
    });
}

}  // namespace game

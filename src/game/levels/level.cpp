#include "game/levels/level.h"

#include "game/member_registry.h"

namespace game {

void Level::setUpScene(int) {}

void Level::registerMembers(MemberRegistry& registry) {
    registry.add(prefix() + "kasInstallitud", kasInstallitud);
    registerFlags(registry);
}

}  // namespace game

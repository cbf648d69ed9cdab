// Each level unit lists every flag of its flags struct by name, so a flag added to a struct
// without its registration fails here.
#include <gtest/gtest.h>

#include "game/levels/level01.h"
#include "game/levels/level02.h"
#include "game/levels/level03.h"
#include "game/levels/level04.h"
#include "game/levels/level05.h"
#include "game/levels/level06.h"
#include "game/levels/level07.h"
#include "game/levels/level08.h"
#include "game/levels/level09.h"
#include "game/levels/level10.h"
#include "game/levels/level11.h"
#include "game/levels/level12.h"
#include "game_fixture.h"
#include "runtime/log.h"

namespace game {
namespace {

// The number of members of an aggregate: how many initialisers it takes.
struct AnyMember {
    template <class T>
    operator T() const;
};
template <class T, class... Members>
constexpr size_t memberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return memberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

using testing::GameTest;

TEST_F(GameTest, EveryLevelRegistersEachFlagOfItsStructAndItsOtherMembers) {
    rt::LogCapture log;
    start();
    EXPECT_FALSE(log.contains("registered twice"));
    // Members beside the flags struct: the installed flag, and the keypad entries, the tile
    // string and level 4's fire channel.
    const std::array<size_t, 12> flags = {
        memberCount<Level01Flags>(), memberCount<Level02Flags>(), memberCount<Level03Flags>(),
        memberCount<Level04Flags>(), memberCount<Level05Flags>(), memberCount<Level06Flags>(),
        memberCount<Level07Flags>(), memberCount<Level08Flags>(), memberCount<Level09Flags>(),
        memberCount<Level10Flags>(), memberCount<Level11Flags>(), memberCount<Level12Flags>()};
    const std::array<size_t, 12> others = {2, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1};
    size_t all = 0;
    for (int n = 1; n <= 12; ++n) {
        MemberRegistry r;
        game().level(n).registerMembers(r);
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(r.size(), flags[i] + others[i]) << "level " << n;
        EXPECT_TRUE(r.value("LV" + std::to_string(n) + "kasInstallitud")) << "level " << n;
        all += r.size();
    }
    EXPECT_EQ(memberCount<Level06Flags>(), 16u);
    EXPECT_EQ(memberCount<Level12Flags>(), 21u);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(game().level(n).number(), n);
    EXPECT_GT(game().members().size(), all) << "the game's registry holds the levels' members and the shell's";
}

}  // namespace
}  // namespace game

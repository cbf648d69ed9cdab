/*
 * Registers variables under their own names and reads them back as JSON. The registry keeps access
 * to the variable and not a copy of its value, so the variables have to outlive the reads; a
 * computed entry asks a function instead.
 */
#include "game/member_registry.h"

#include <gtest/gtest.h>

#include "runtime/log.h"

namespace game {
namespace {

TEST(MemberRegistryTest, ReadsEachKindOfMemberWhereItLives) {
    bool FXOn = true;
    int numberOfButtons = 2;
    double LV8misVolume = 63;
    std::string vastus;
    MemberRegistry r;
    GAME_MEMBER(r, FXOn);
    GAME_MEMBER(r, numberOfButtons);
    GAME_MEMBER(r, LV8misVolume);
    GAME_MEMBER(r, vastus);
    r.addComputed("myFXChan", [] { return rt::Json("selectah"); });

    // Changed after registration: a registry that had copied the values would still answer true,
    // 2, 63 and an empty string.
    FXOn = false;
    numberOfButtons = 5;
    LV8misVolume = 99.5;
    vastus = "592";
    EXPECT_EQ(r.value("FXOn"), rt::Json(false));
    EXPECT_EQ(r.value("numberOfButtons"), rt::Json(5));
    EXPECT_EQ(r.value("LV8misVolume"), rt::Json(99.5));
    EXPECT_EQ(r.value("vastus"), rt::Json("592"));
    EXPECT_EQ(r.value("myFXChan"), rt::Json("selectah"));
    // Lookup goes by exact case.
    EXPECT_FALSE(r.value("fxOn"));

    EXPECT_EQ(r.names(), (std::vector<std::string>{"FXOn", "numberOfButtons", "LV8misVolume", "vastus", "myFXChan"}));
    const auto list = r.propertyList();
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.at("numberOfButtons"), rt::Json(5));
}

// The first registration stands: the value read is the true of first, and the second attempt
// leaves only a log line.
TEST(MemberRegistryTest, ASecondMemberOfOneNameIsRefused) {
    rt::LogCapture log;
    bool first = true, second = false;
    MemberRegistry r;
    r.add("LV1kaalud", first);
    r.add("LV1kaalud", second);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r.value("LV1kaalud"), rt::Json(true));
    EXPECT_TRUE(log.contains("'LV1kaalud' registered twice"));
}

}  // namespace
}  // namespace game

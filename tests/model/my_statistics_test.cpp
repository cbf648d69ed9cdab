/*
 * Checks how the stored counters behave over several runs: what a first start writes, how values
 * found in the store are read back or converted, and when a write reaches it. The tests begin with
 * startCounters() or fill the store just before it, then compare the getters with the flushed
 * content or count flushes in the captured log. After restart() the counters must be started again
 * before they are used.
 */
#include "model/my_statistics.h"

#include <gtest/gtest.h>

#include "model/framework_fixture.h"
#include "model/lib_consts.h"
#include "model/phisic_constants.h"
#include "runtime/log.h"

namespace fw {
namespace {

constexpr const char* kStore = "Vornet2_pramo_so";

class MyStatisticsTest : public testing::FrameworkTest {
  protected:
    // The game's first steps: the store's name, then the counters, loaded at once.
    void startCounters() {
        LibConsts.SHARED_OBJECT_NAME = kStore;
        LibConsts.statistics = std::make_shared<MyStatistics>();
        LibConsts.statistics->initialize();
    }
    const rt::SaveStore& store() { return runtime->stores().open(kStore); }
    // Only a line equal to the whole text counts, so flushes of a store with another name are left
    // out.
    size_t flushes(const rt::LogCapture& log) {
        return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(),
                                              std::string("[store] flushed ") + kStore));
    }
};

TEST_F(MyStatisticsTest, AFirstRunWritesEveryDefaultOneFlushEach) {
    rt::LogCapture log;
    startCounters();
    const rt::Json expected = {{"hands", 1},
                               {"isRated", false},
                               {"isAlreadyClickRatePromt", false},
                               {"isAlreadyTrySequel", false},
                               {"isGetRewardByRate", false},
                               {"levels", 1},
                               {"game_cur_level", 0},
                               {"game_cur_hints", -999}};
    EXPECT_EQ(store().flushed(), expected);
    EXPECT_EQ(flushes(log), 8u);
    EXPECT_EQ(LibConsts.statistics->hints(), -999);
}

TEST_F(MyStatisticsTest, StoredValuesAreKeptAndNothingIsWritten) {
    startCounters();
    LibConsts.statistics->setIsRated(true);
    LibConsts.statistics->setLevels(4);
    restart();
    // The capture begins after the restart, so the flushes of the first run are not counted.
    rt::LogCapture log;
    startCounters();
    EXPECT_TRUE(LibConsts.statistics->isRated());
    EXPECT_EQ(LibConsts.statistics->levels(), 4);
    EXPECT_EQ(flushes(log), 0u);
}

TEST_F(MyStatisticsTest, StoredValuesOfAnotherTypeAreConvertedAndUnusableOnesReplaced) {
    auto& s = runtime->stores().open(kStore);
    // Text is true when it is not empty, so "0" gives true while the number 0.0 gives false. "7"
    // becomes 7 and 2.9 is cut to 2. An array has no number to give, so the default 0 takes its
    // place and is written back.
    s.set("isRated", "0");
    s.set("isAlreadyTrySequel", 0.0);
    s.set("levels", "7");
    s.set("hands", 2.9);
    s.set("game_cur_level", rt::Json::array({1}));
    ASSERT_TRUE(s.flush());
    startCounters();
    EXPECT_TRUE(LibConsts.statistics->isRated());
    EXPECT_FALSE(LibConsts.statistics->isAlreadyTrySequel());
    EXPECT_EQ(LibConsts.statistics->levels(), 7);
    EXPECT_EQ(LibConsts.statistics->hands(), 2);
    EXPECT_EQ(LibConsts.statistics->curLevel(), 0);
    EXPECT_EQ(store().flushed()["game_cur_level"], 0);
}

TEST_F(MyStatisticsTest, EveryWriteFlushesAlsoWhenTheValueIsUnchanged) {
    startCounters();
    rt::LogCapture log;
    // The value is already false from the defaults, so this flush shows that a setter does not
    // compare before it writes.
    LibConsts.statistics->setIsRated(false);
    LibConsts.statistics->setIsAlreadyClickRatePromt(true);
    EXPECT_EQ(flushes(log), 2u);
    EXPECT_EQ(store().flushed()["isAlreadyClickRatePromt"], true);
}

TEST_F(MyStatisticsTest, TheHintCounterStartsAtZeroEachRunAndStoresEveryChange) {
    startCounters();
    EXPECT_EQ(PhisicConstants::hints(), 0);
    for (int reward = 0; reward < 2; ++reward)
        PhisicConstants::setHints(PhisicConstants::hints() + 5);
    EXPECT_EQ(PhisicConstants::hints(), 10);
    EXPECT_EQ(store().flushed()["game_cur_hints"], 10);

    restart();
    startCounters();
    EXPECT_EQ(PhisicConstants::hints(), 0);
    // The statistics still hold the stored 10, but the running counter does not take it over. The
    // next reward therefore stores 0 + 5 = 5 over the 10, not 15.
    EXPECT_EQ(LibConsts.statistics->hints(), 10);
    PhisicConstants::setHints(PhisicConstants::hints() + 5);
    EXPECT_EQ(store().flushed()["game_cur_hints"], 5);
}

}  // namespace
}  // namespace fw

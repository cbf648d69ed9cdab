/*
 * Follows the unlock count through the three places where it can differ: the member in memory, the
 * open save store and the store's file. The count runs from 2 to 13 and is one more than the
 * highest unlocked level. Tests seed the store first and then open it, since opening is what reads
 * the count; the checks on raising it come after that.
 */
#include "game/progress_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/fixture.h"
#include "runtime/log.h"

namespace game {
namespace {

class ProgressStoreTest : public rt::testing::RuntimeTest {
protected:
    ProgressStore progress;

    rt::SaveStore& store() { return runtime->stores().open(std::string(ProgressStore::soName)); }
    // What the store's file holds, as the next run would read it.
    rt::Json onDisk() {
        // Read anew from the file at each call, past the store's own memory; a file that does not
        // parse gives a null value.
        std::ifstream in(store().file());
        std::stringstream text;
        text << in.rdbuf();
        auto doc = rt::parseJson(text.str());
        return doc ? *doc.value : rt::Json();
    }
    void seed(rt::Json count) {
        store().set("levelsUnlocked", count);
        ASSERT_TRUE(store().flush());
    }
    void openAtStartUp() {
        // Set before open, as at start-up. Level 3 gets 4, which is the count that entering it
        // leads to in the tests below.
        for (int n = 1; n <= ProgressStore::kLevels; ++n) progress.kontrollerCHof(n) = n + 1;
        progress.open(runtime->stores());
    }
};

TEST_F(ProgressStoreTest, AFirstRunHoldsTwoInMemoryBeforeAnyFlushWritesIt) {
    openAtStartUp();
    EXPECT_EQ(progress.numberOfButtons, 2);
    // The store already holds the 2, but the file lacks the key, as nothing has flushed it yet.
    EXPECT_EQ(store().data().at("levelsUnlocked"), 2);
    EXPECT_TRUE(std::filesystem::exists(store().file()));
    EXPECT_FALSE(onDisk().contains("levelsUnlocked"));
    EXPECT_TRUE(ProgressStore::isTesting());
}

TEST_F(ProgressStoreTest, AStoredCountOutsideTwoToThirteenIsReadAsTheNearestOfThem) {
    // A fraction is cut, so 7.9 gives 7, and text, booleans and null count as no number and give
    // 2. The values of 1e12 and -1e12 do not fit an int, so they must be bounded before they are
    // converted.
    const std::vector<std::pair<rt::Json, int>> cases = {
        {2, 2},   {7, 7},     {13, 13},   {0, 2},   {1, 2},   {-4, 2},   {14, 13},
        {99, 13}, {1e12, 13}, {-1e12, 2}, {7.9, 7}, {"9", 2}, {true, 2}, {nullptr, 2},
    };
    for (const auto& [stored, count] : cases) EXPECT_EQ(ProgressStore::countFrom(&stored), count) << stored;
    EXPECT_EQ(ProgressStore::countFrom(nullptr), 2);

    seed(40);
    openAtStartUp();
    EXPECT_EQ(progress.numberOfButtons, 13);
    EXPECT_EQ(onDisk().at("levelsUnlocked"), 40) << "reading a count never rewrites it";
}

TEST_F(ProgressStoreTest, TheUnlockCheckRaisesTheCountByOneAndFlushesIt) {
    seed(3);
    openAtStartUp();
    progress.kontrolliCH(3);
    EXPECT_EQ(progress.numberOfButtons, 4);
    EXPECT_EQ(onDisk().at("levelsUnlocked"), 4);
    // The count is 4 by now, so neither level 3 nor level 1 may raise it; the store that is not
    // dirty shows that nothing was even set.
    progress.kontrolliCH(3);
    progress.kontrolliCH(1);
    EXPECT_EQ(progress.numberOfButtons, 4);
    EXPECT_FALSE(store().dirty());
}

TEST_F(ProgressStoreTest, EnteringTheTwelfthLevelStoresThirteenAndNothingMoreAfter) {
    seed(12);
    openAtStartUp();
    progress.kontrolliCH(12);
    EXPECT_EQ(onDisk().at("levelsUnlocked"), 13);
    // 13 is the top: entering level 12 again, or going back to level 3, neither raises nor lowers
    // it.
    progress.kontrolliCH(12);
    progress.kontrolliCH(3);
    EXPECT_EQ(progress.numberOfButtons, 13);
}

// Of the four counts only 11 moves, to 12, and the file must follow. Its neighbours 10 and 12 show
// that this is no general step upward.
TEST_F(ProgressStoreTest, OnlyAStoredElevenIsRaisedAtStartUp) {
    for (const auto& [stored, after] : std::vector<std::pair<int, int>>{{11, 12}, {10, 10}, {12, 12}, {13, 13}}) {
        seed(stored);
        openAtStartUp();
        progress.updateLocked();
        EXPECT_EQ(progress.numberOfButtons, after) << stored;
        EXPECT_EQ(onDisk().at("levelsUnlocked"), after) << stored;
    }
}

TEST_F(ProgressStoreTest, IsTestingHoldsUntilTheStoreHoldsThree) {
    rt::LogCapture log;
    EXPECT_TRUE(ProgressStore::isTesting());
    for (const auto& [stored, testing] :
         std::vector<std::pair<rt::Json, bool>>{{2, true}, {0, true}, {3, false}, {13, false}, {"3", true}}) {
        // Set without a flush or an open, so the answer follows the value now in the store. The
        // text "3" is no number and still counts as testing.
        store().set("levelsUnlocked", stored);
        EXPECT_EQ(ProgressStore::isTesting(), testing) << stored;
    }
    EXPECT_TRUE(log.contains("levelsUnlocked 13"));
}

}  // namespace
}  // namespace game

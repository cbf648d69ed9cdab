/*
 * Checks the key-value store kept on the device by comparing its data in memory with its flushed
 * data, and by reading the log lines that writes leave. A write is flushed at once, while a
 * removal stays in memory until a later flush. A write that fails is logged instead of thrown, and
 * its value can still be read back.
 */
#include "utils/shared_object_util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/framework_fixture.h"
#include "runtime/log.h"

namespace fw {
namespace {

using SharedObjectUtilTest = testing::FrameworkTest;

TEST_F(SharedObjectUtilTest, EveryWriteIsOnTheDeviceAtOnce) {
    rt::LogCapture log;
    SharedObjectUtil::setProperty("Vornet2_pramo_so", "isRated", true);
    // No flush is called between the write and these checks, so a clean store that has the key in
    // flushed() shows that setProperty flushed by itself.
    const auto& store = runtime->stores().open("Vornet2_pramo_so");
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.flushed()["isRated"], true);
    EXPECT_TRUE(log.contains("Traced Log:\tsetProperty Vornet2_pramo_so isRated true "));

    EXPECT_EQ(SharedObjectUtil::getProperty("Vornet2_pramo_so", "isRated"), rt::Json(true));
    EXPECT_EQ(SharedObjectUtil::getProperty("Vornet2_pramo_so", "absent"), std::nullopt);
    EXPECT_EQ(SharedObjectUtil::getProperty("never_opened", "isRated"), std::nullopt);
}

TEST_F(SharedObjectUtilTest, AStoredTextIsLoggedByItsLengthOnly) {
    rt::LogCapture log;
    // The count is 1 for the brace, 19 for the quoted key, 1 for the colon, 18 for the quoted
    // value and 1 for the last brace.
    const std::string manifest = R"({"ad_id2_chartboost":"0123456789abcdef"})";  // 40 characters
    SharedObjectUtil::setProperty("Vornet2_pramo_so", "game_ad_manifest", manifest);
    EXPECT_TRUE(log.contains(
        "Traced Log:\tsetProperty Vornet2_pramo_so game_ad_manifest (40 characters) "));
    EXPECT_FALSE(log.contains("0123456789abcdef"));
}

TEST_F(SharedObjectUtilTest, AWriteThatCannotReachTheDeviceIsLoggedNotThrown) {
    // The data folder's place is taken by a file, so no store can be written.
    std::filesystem::remove_all(folder.path / "data");
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // write below.
    std::ofstream(folder.path / "data") << "x";
    rt::LogCapture log;
    SharedObjectUtil::setProperty("Vornet2_pramo_so", "hands", 3);
    EXPECT_TRUE(log.contains(
        "Error Log:\tsetProperty StoreError store Vornet2_pramo_so could not be written"));
    EXPECT_FALSE(log.contains("Traced Log:\tsetProperty"));
    EXPECT_EQ(SharedObjectUtil::getProperty("Vornet2_pramo_so", "hands"), rt::Json(3))
        << "kept in memory";

    // The folder is still blocked here. The empty name leaves two spaces in a row in the message.
    SharedObjectUtil::setProperty("", "hands", 3);
    EXPECT_TRUE(log.contains("Error Log:\tsetProperty StoreError store  could not be written"));
}

TEST_F(SharedObjectUtilTest, RemovalWaitsForTheNextFlushAndClearEmptiesTheDevice) {
    SharedObjectUtil::setProperty("so", "a", 1);
    SharedObjectUtil::setProperty("so", "b", 2);
    SharedObjectUtil::removeProperty("so", "a");
    const auto& store = runtime->stores().open("so");
    EXPECT_FALSE(store.data().contains("a"));
    EXPECT_TRUE(store.flushed().contains("a"));
    SharedObjectUtil::clear("so");
    EXPECT_TRUE(store.flushed().empty());
    // After the restart neither b nor a, whose removal was still waiting when clear() ran, may
    // come back.
    restart();
    EXPECT_TRUE(SharedObjectUtil::getSharedObjectData("so").empty());
}

}  // namespace
}  // namespace fw

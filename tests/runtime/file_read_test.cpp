#include "runtime/file_read.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fixture.h"

namespace rt {
namespace {

// Files from outside are read whole up to their cap and refused past it, an endless device too.
TEST(FileReadTest, AWholeFileUpToItsCapAndNoMore) {
    testing::TempFolder dir;
    const auto file = dir.path / "f";
    std::ofstream(file, std::ios::binary) << std::string(1000, 'a');
    std::string out;
    EXPECT_FALSE(readWholeFile(file, 1000, out));
    EXPECT_EQ(out.size(), 1000u);
    auto err = readWholeFile(file, 999, out);
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "it is larger than 999 bytes");
    EXPECT_TRUE(out.empty());

    err = readWholeFile("/dev/zero", 1 << 20, out);
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "it is larger than 1048576 bytes");
    err = readWholeFile(dir.path, 100, out);
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "it is a folder");
    EXPECT_TRUE(readWholeFile(dir.path / "none", 100, out));
}

}  // namespace
}  // namespace rt

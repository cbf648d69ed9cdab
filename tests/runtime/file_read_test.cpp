#include "runtime/file_read.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "fixture.h"

namespace rt {
namespace {

// Files from outside are read whole up to their cap and refused past it.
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
    err = readWholeFile(dir.path / "none", 100, out);
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "No such file or directory");
}

// Only a regular file is read: a named pipe with no writer, a socket, a device or a folder is
// refused at once, never waited on nor read for ever.
TEST(FileReadTest, WhatIsNoFileIsRefusedAtOnce) {
    testing::TempFolder dir;
    const auto fifo = dir.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto socketPath = dir.path / "socket";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::filesystem::path path;
        const char* why;
    } cases[] = {
        {fifo, "it is a named pipe, not a file"},
        {socketPath, "it is a socket, not a file"},
        {"/dev/zero", "it is a device, not a file"},
        {dir.path, "it is a folder"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        const auto err = readWholeFile(c.path, 1 << 20, out);
        ASSERT_TRUE(err) << c.path;
        EXPECT_EQ(*err, c.why);
        EXPECT_TRUE(out.empty());
    }
    ::close(s);
}

}  // namespace
}  // namespace rt

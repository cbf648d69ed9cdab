#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/fixture.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Runs the program with arguments and returns its exit status and what it wrote.
Outcome escape(const std::string& args) {
    const std::string command = std::string(ESCAPE_BINARY) + " " + args + " 2>&1";
    Outcome r{-1, ""};
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) r.output += buffer;
    const int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(DeviceOptions, MalformedValuesAreRefusedWithTheUsage) {
    for (const char* args :
         {"--screen 1024x", "--screen x768", "--screen 99999999999999x1", "--screen abc",
          "--screen", "--model iPad2,5", "--os android --model iPhone4,1", "--os-version"}) {
        const Outcome r = escape(std::string("--headless ") + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << args;
    }
}

TEST(DeviceOptions, AWellFormedDeviceRuns) {
    rt::testing::TempFolder folder;
    const auto script = folder.path / "escape-device-options.play";
    std::ofstream(script) << "wait 100\n";
    const Outcome r = escape("--headless --script " + script.string() +
                             " --os ios --os-version 6.1.3 --model iPad2,5 --screen 1024x768 "
                             "--manufacturer iOS");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace

/*
 * Starts the program headless with device options and checks how it ends: status 2 with the usage
 * for values it refuses, status 0 for a full set that fits together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program/shell.h"
#include "runtime/fixture.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Runs the program with arguments and returns its exit status and what it wrote.
Outcome escape(const std::string& args) {
    Outcome r;
    r.status = programtest::runEscape(args, r.output);
    return r;
}

TEST(DeviceOptions, MalformedValuesAreRefusedWithTheUsage) {
    // The model iPad2,5 is refused here, where no --os goes with it, and accepted in the next test
    // together with --os ios.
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
    // One short command gives the run something to do and an end of its own.
    std::ofstream(script) << "wait 100\n";
    const Outcome r = escape("--headless --script " + script.string() +
                             " --os ios --os-version 6.1.3 --model iPad2,5 --screen 1024x768 "
                             "--manufacturer iOS");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace

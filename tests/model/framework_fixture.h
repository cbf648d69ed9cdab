#pragma once
// A fresh application state for framework tests: a runtime on a virtual clock with its own data
// folder, the shipped assets and settings, and the framework's process-wide state reset.
// restart() ends the run as the device would (stores flushed and kept) and starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/settings.h"
#include "model/static_state.h"
#include "runtime/fixture.h"
#include "runtime/runtime.h"

namespace fw::testing {

inline std::filesystem::path sourceDir() {
    return ESCAPE_SOURCE_DIR;
}

class FrameworkTest : public ::testing::Test {
  protected:
    rt::testing::TempFolder folder;
    std::unique_ptr<rt::Runtime> runtime;

    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        start();
    }
    void TearDown() override {
        runtime.reset();
        resetStaticState();
    }

    virtual rt::RuntimeOptions options() {
        rt::RuntimeOptions o;
        o.dataDir = folder.path / "data";
        o.assetDir = sourceDir() / "assets";
        return o;
    }

    void start() {
        resetStaticState();
        runtime = std::make_unique<rt::Runtime>(options());
        auto err = loadSettings(*runtime);
        ASSERT_FALSE(err) << *err;
    }

    void restart() {
        runtime.reset();
        start();
    }
};

}  // namespace fw::testing

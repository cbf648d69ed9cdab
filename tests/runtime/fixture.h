#pragma once
// A runtime on a virtual clock with a synthetic timeline, for tests of the runtime itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace rt::testing {

// A fresh, empty folder removed when the test ends.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rt-test-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Runtime> runtime;

    void SetUp() override {
        RuntimeOptions o;
        o.dataDir = folder.path / "data";
        runtime = std::make_unique<Runtime>(o);
    }
    void TearDown() override { runtime.reset(); }

    // Loads a timeline from JSON text and puts its root clip on the stage.
    std::shared_ptr<MovieClip> makeRoot(const std::string& json) {
        auto doc = parseJson(json);
        EXPECT_TRUE(doc) << doc.error;
        auto err = runtime->stageData().addDocument(*doc.value, "test");
        EXPECT_FALSE(err) << *err;
        auto root = std::make_shared<MovieClip>(runtime->stageData().main());
        root->setName("root");
        runtime->stage().addChild(root);
        return root;
    }
};

}  // namespace rt::testing

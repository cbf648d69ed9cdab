/*
 * Runs the program on damaged copies of the shipped assets and compares its exit status and whole
 * output. A table pairs a stage file with an edit to its parsed JSON and the exact line expected.
 * For each row the assets are copied into a fresh temporary folder, and the named file is read,
 * edited and written back before the start, so rows cannot affect each other and the source tree
 * stays unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "program/shell.h"
#include "runtime/fixture.h"
#include "runtime/json.h"

namespace {

namespace fs = std::filesystem;
using rt::Json;

// Text that does not parse marks the test as failed but still returns a null Json, since EXPECT,
// unlike ASSERT, can be used in a function with a result.
Json readDocument(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = rt::parseJson(ss.str());
    EXPECT_TRUE(parsed) << p;
    return parsed ? *parsed.value : Json();
}

// A copy of the shipped assets with one field of one stage file damaged: the program refuses to
// start with one line naming the file, the instance and the field, and exits 1 (no abort).
TEST(DamagedStage, AMistypedFieldStopsTheStartWithOneLineAndExitOne) {
    struct Case {
        const char* file;
        std::function<void(Json&)> damage;
        const char* line;
    } cases[] = {
        {"level01.json", [](Json& d) { d["instances"][0]["caption"] = 5; },
         "escape: stage data: level01.json: instance 'LV1backdrop1': caption must be a text"},
        {"level01.json", [](Json& d) { d["instances"][0]["rotation"] = "abc"; },
         "escape: stage data: level01.json: instance 'LV1backdrop1': rotation must be a number"},
        {"level01.json", [](Json& d) { d["instances"][0]["visible"] = 5; },
         "escape: stage data: level01.json: instance 'LV1backdrop1': visible must be true or false"},
        {"timeline.json", [](Json& d) { d["frames"][1]["label"] = 5; },
         "escape: stage data: timeline.json: frame 2: label must be a text"},
        {"timeline.json", [](Json& d) { d["scriptless"] = Json::array({"x"}); },
         "escape: stage data: timeline.json: scriptless must be a list of frame numbers"},
    };
    const fs::path source = fs::path(ESCAPE_SOURCE_DIR) / "assets";
    for (const auto& c : cases) {
        rt::testing::TempFolder folder;
        const fs::path assets = folder.path / "assets";
        fs::copy(source, assets, fs::copy_options::recursive);
        Json doc = readDocument(assets / "stage" / c.file);
        c.damage(doc);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the program opens it.
        std::ofstream(assets / "stage" / c.file, std::ios::trunc) << rt::writeJson(doc);
        std::ofstream(folder.path / "ok.play") << "wait 100\n";

        std::string out;
        const int status = programtest::runEscape(
            "--headless --assets " + assets.string() + " --script " + (folder.path / "ok.play").string(), out);
        EXPECT_EQ(status, 1) << c.line << "\n" << out;
        // Equality rather than a search, so one more line of output fails the row.
        EXPECT_EQ(out, std::string(c.line) + "\n");
    }
}

}  // namespace

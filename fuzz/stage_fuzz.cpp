// Feeds arbitrary stage documents to the stage-data reader, as one of the files of
// assets/stage would be read after the shipped timeline (or as the timeline itself, when it
// names a frame count). What is read must then stand the start-up check and be built as a
// timeline on the stage, frame by frame, without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "runtime/display.h"
#include "runtime/json.h"
#include "runtime/runtime.h"
#include "runtime/stage_data.h"

namespace {

struct Fixture {
    rt::Json timeline;
    std::unique_ptr<rt::Runtime> runtime;

    Fixture() {
        std::ifstream in(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/stage/timeline.json");
        std::ostringstream ss;
        ss << in.rdbuf();
        auto parsed = rt::parseJson(ss.str());
        if (!parsed) ::abort();
        timeline = std::move(*parsed.value);
        rt::RuntimeOptions o;
        o.dataDir = std::filesystem::temp_directory_path() / "stage-fuzz-unused";
        runtime = std::make_unique<rt::Runtime>(o);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The instances of a timeline and of the clips in them, down to two levels, as dotted paths on
// the first frame of their span: what a layer would declare that it uses.
void declare(const rt::ClipDef& clip, const std::string& parent, int frame, int depth, rt::InstanceUses& uses) {
    for (const auto& d : clip.children) {
        const std::string path = parent.empty() ? d.name : parent + "." + d.name;
        const int at = parent.empty() ? d.from : frame;
        uses.require(at, path);
        if (d.clip && depth < 2) declare(*d.clip, path, at, depth + 1, uses);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = fixture();
    auto parsed = rt::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed || !parsed.value->is_object()) return 0;

    rt::StageData stage;
    if (!parsed.value->contains("frameCount") && stage.addDocument(f.timeline, "timeline.json")) ::abort();
    if (stage.addDocument(*parsed.value, "fuzz.json")) return 0;

    rt::InstanceUses uses;
    declare(*stage.main(), "", 1, 0, uses);
    uses.verify(stage);

    // Built on the stage as the program builds its root, and shown on each frame where an
    // instance begins (a few dozen at most).
    auto root = std::make_shared<rt::MovieClip>(stage.main());
    f.runtime->stage().addChild(root);
    std::set<int> frames;
    for (const auto& d : stage.main()->children)
        if (frames.size() < 32) frames.insert(d.from);
    for (int frame : frames) {
        root->gotoAndStop(frame);
        root->tick();
    }
    f.runtime->stage().removeChild(*root);
    return 0;
}

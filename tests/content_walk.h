#pragma once
// The shipped content as the checks of what a player reads and sees take it: every placed
// instance of every file, where it stands on the stage, and the names a person reads of it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/json.h"
#include "runtime/stage_data.h"

namespace contentcheck {

struct Thing {
    std::string file;
    // Its dotted path, and its span on the game timeline (a child's is its top-level ancestor's).
    std::string path;
    int from = 1, to = 1;
    bool top = true;
    const rt::InstanceDef* def = nullptr;
    // Its box on the stage, in design points, and its parent's path and box (none at the top).
    rt::Rect box;
    std::string parentPath;
    rt::Rect parentBox;
    // The names a person reads of it, on each frame of its own (0 when it has one frame): for
    // hotspots and clips, what the labels show.
    std::vector<std::pair<int, std::string>> names;

    // "level04.json: LV4shelf (frames 56-58)", and ", its frame 2" for one of its own frames.
    std::string where(int frame = 0) const {
        std::string w = file + ": " + path;
        w += from == to ? " (frame " + std::to_string(from) + ")"
                        : " (frames " + std::to_string(from) + "-" + std::to_string(to) + ")";
        if (frame > 0) w += ", its frame " + std::to_string(frame);
        return w;
    }
    // Whether it stands on the game timeline's frame f.
    bool on(int f) const { return f >= from && f <= to; }
};

// One file's content with the timeline, as the runtime reads it.
struct File {
    std::string name;
    rt::StageData data;
    std::vector<Thing> things;
};

// A slot's highlight lies over its whole slot and shows the slot's state, not a name of its own.
inline bool coversParent(const rt::InstanceDef& d, const rt::Rect& box, const rt::Rect& parent) {
    return d.kind == rt::Kind::Clip && d.clip && d.clip->children.empty() && box.x <= parent.x &&
           box.y <= parent.y && box.x + box.width >= parent.x + parent.width &&
           box.y + box.height >= parent.y + parent.height;
}

inline std::vector<File> readContent(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return rt::parseJson(ss.str());
    };
    const auto timeline = read(dir / "timeline.json");
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json" && e.path().filename() != "timeline.json") paths.push_back(e.path());
    // The order the runtime reads them in, which is the order they are stacked in.
    std::sort(paths.begin(), paths.end());
    std::vector<File> files(paths.size());
    for (size_t k = 0; k < paths.size(); ++k) {
        File& f = files[k];
        f.name = paths[k].filename().string();
        const auto doc = read(paths[k]);
        if (!timeline || !doc || f.data.addDocument(*timeline.value, "timeline.json") ||
            f.data.addDocument(*doc.value, f.name))
            continue;
        std::function<void(const rt::ClipDef&, const std::string&, const Thing*)> walk =
            [&](const rt::ClipDef& clip, const std::string& in, const Thing* parent) {
                for (const auto& c : clip.children) {
                    Thing t;
                    t.file = f.name;
                    t.path = in + c.name;
                    t.def = &c;
                    t.top = parent == nullptr;
                    t.from = parent ? parent->from : c.from;
                    t.to = parent ? parent->to : c.to;
                    t.box = {c.rect.x + (parent ? parent->box.x : 0), c.rect.y + (parent ? parent->box.y : 0),
                             c.rect.width, c.rect.height};
                    if (parent) {
                        t.parentBox = parent->box;
                        t.parentPath = parent->path;
                    }
                    const bool named = c.kind == rt::Kind::Button || c.kind == rt::Kind::Clip;
                    if (named && !(parent && coversParent(c, t.box, parent->box))) {
                        if (c.clip && c.clip->frameCount > 1) {
                            for (int k = 1; k <= c.clip->frameCount; ++k) {
                                auto caption = c.clip->captions.find(k);
                                const std::string state = caption == c.clip->captions.end() ? "" : caption->second;
                                // An empty slot is not named.
                                if (state == "empty") continue;
                                const std::string name = rt::thingName(c.caption, state);
                                if (!name.empty()) t.names.push_back({k, name});
                            }
                        } else if (!c.caption.empty()) {
                            t.names.push_back({0, c.caption});
                        }
                    }
                    f.things.push_back(std::move(t));
                    if (c.clip) {
                        const Thing self = f.things.back();
                        walk(*c.clip, self.path + ".", &self);
                    }
                }
            };
        walk(*f.data.main(), "", nullptr);
    }
    return files;
}

}  // namespace contentcheck

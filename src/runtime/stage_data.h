#pragma once
// Authored content: the frames of the game timeline and every placed instance, read from
// assets/stage/*.json (the format is described in docs/stage-data.md).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/json.h"

namespace rt {

enum class Kind { Container, Clip, Button, Text, Bitmap, Shape, Stage };

struct ClipDef;

// What a person reads of a thing: its caption, then the state its clip's frame shows ("door,
// locked"); either alone when the other is empty.
inline std::string thingName(const std::string& caption, const std::string& state) {
    if (caption.empty()) return state;
    if (state.empty()) return caption;
    return caption + ", " + state;
}

// One placed instance on a timeline: what it is and on which of that timeline's frames it stands.
struct InstanceDef {
    std::string name;
    Kind kind = Kind::Clip;
    int from = 1;  // first frame of its span
    int to = 1;    // last frame of its span
    Rect rect;     // in the parent's coordinates; the top-left when not rotated
    Point pivot;   // the registration point, relative to the rect's top-left
    double rotation = 0;
    bool visible = true;
    bool buttonMode = false;  // a clip that acts as a button
    // Drawn over the scene on purpose while it shows (a pop-up that code shows and hides, or a
    // picture over clips that show through its holes): the start-up check does not count it as
    // covering what lies beneath.
    bool overlay = false;
    // A control that needs its word (a menu's button, Back, a switch): its caption is drawn on it
    // whether or not the labels are shown.
    bool alwaysLabelled = false;
    // A hotspot that stands for another drawn instance (an eye's button over the eye): that
    // instance's name, so that a check can hold the hotspot's area to what is drawn for it.
    std::string standsFor;
    std::string caption;
    std::string text;  // text fields
    // What the window draws for it: a file assets/art/NAME.svg, named without the extension.
    // Empty: its box and caption.
    std::string picture;
    std::shared_ptr<const ClipDef> clip;  // clips: their own frames and children
    size_t index = 0;  // authored order on its timeline (lower is further back)
};

// A timeline: frames numbered from 1, labels, per-frame captions, placed instances.
struct ClipDef {
    int frameCount = 1;
    std::map<int, std::string> labels;   // frame -> label
    std::map<int, std::string> captions; // frame -> what the frame shows, for people
    std::map<int, std::string> pictures; // frame -> what the window draws on it (see InstanceDef)
    std::vector<InstanceDef> children;
    bool autoplay = false;  // plays by itself from frame 1 when created
    // Playing on from the last frame goes back to frame 1; otherwise the clip stops there.
    bool loop = true;

    // Lookups over the above, kept by StageData for the main timeline as documents add to it.
    // A timeline without them (the small ones of clips) is searched in full.
    bool indexed = false;
    std::map<std::string, int, std::less<>> labelFrames;  // label -> its frame
    std::vector<std::vector<std::uint32_t>> onFrame;      // frame -> children standing there, in order

    // The frame carrying a label, or 0.
    int frameOfLabel(std::string_view label) const;
    // Calls f with each child whose span covers the frame, in authored order.
    template <class F>
    void forEachOn(int frame, F&& f) const {
        if (!indexed) {
            for (const auto& d : children)
                if (d.from <= frame && frame <= d.to) f(d);
        } else if (frame >= 0 && static_cast<size_t>(frame) < onFrame.size()) {
            for (const std::uint32_t i : onFrame[static_cast<size_t>(frame)]) f(children[i]);
        }
    }
};

class StageData {
public:
    // Reads timeline.json and every other *.json of the folder (instances of the main timeline
    // and library symbols) and checks the pictures; weighPictures in a run that draws them (see
    // checkPictures). Returns an error text on failure.
    static std::optional<std::string> load(const std::filesystem::path& dir, StageData& out,
                                           bool weighPictures = false);
    // Adds the content of one document; used by load and by tests with inline content. The
    // error is one line, naming the file, the instance and the field.
    std::optional<std::string> addDocument(const Json& doc, const std::string& source);

    const std::shared_ptr<ClipDef>& main() const { return main_; }
    std::shared_ptr<const ClipDef> symbol(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const ClipDef>>& symbols() const { return library_; }
    const std::vector<int>& scriptless() const { return scriptless_; }

    // Every picture the documents name, with where: "level01.json: instance 'x'" (or a clip's
    // frame), in the order read.
    struct PictureUse {
        std::string where;
        std::string picture;
    };
    const std::vector<PictureUse>& pictureUses() const { return pictureUses_; }
    // The first named picture that is no file artDir/NAME.svg, as an error line; with weigh,
    // first the first picture file of artDir too heavy to draw (over 64 KiB, or more than 5,000
    // path points). load checks the art folder beside the stage folder.
    std::optional<std::string> checkPictures(const std::filesystem::path& artDir, bool weigh = false) const;

    int frameOfLabel(const std::string& label) const;
    // The instance named by a dotted path as it stands on frame `frame` of the main timeline.
    const InstanceDef* findOnFrame(int frame, const std::string& path) const;
    // The child of that name of a timeline standing on `frame` (0: on any frame; the last
    // authored when several do), or null.
    const InstanceDef* child(const ClipDef& clip, int frame, std::string_view name) const;

private:
    std::optional<std::string> read(const Json& doc, const std::string& source);
    // Files an instance just added to the main timeline under its frames and its name.
    void indexMain(size_t i);
    void setMainLabel(int frame, const std::string& label);
    // The first pair of main-timeline instances of one name on overlapping spans, as an error.
    std::string firstClash() const;

    std::shared_ptr<ClipDef> main_ = [] {
        auto m = std::make_shared<ClipDef>();
        m->indexed = true;
        return m;
    }();
    std::map<std::string, std::shared_ptr<const ClipDef>> library_;
    std::vector<int> scriptless_;
    std::vector<PictureUse> pictureUses_;
    // The spans of the main timeline's instances by name, in frame order: the spans of one name
    // never overlap, so a frame finds at most one.
    struct Span {
        int first, last;
        size_t index;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::vector<Span>, NameHash, std::equal_to<>> spans_;
    // Two instances of one name share a frame (the load was refused): lookups search in full.
    bool ambiguous_ = false;
};

// Where the code expects instances. Each layer declares the instances it looks up, on the
// frames where it uses them; verify() checks them against the authored content at start-up,
// so that a name typed wrong fails loudly instead of silently doing nothing.
class InstanceUses {
public:
    void require(int fromFrame, int toFrame, std::string path);
    void require(int frame, std::string path) { require(frame, frame, std::move(path)); }
    void requireSymbol(std::string name);
    // One line per problem; empty when everything is there and no hotspot (a button or clip
    // that is used) is wholly covered on a frame where it is used by what is drawn above it.
    std::vector<std::string> verify(const StageData& data) const;

    // A used button or clip, authored visible, on a frame of its use where authored content
    // that is shown and drawn above it (neither hidden, nor a text, nor inside it) overlaps it.
    // Clips are taken in their authored state, on frame 1, except those on the hotspot's own
    // path, which stand on the first frame of the hotspot's span.
    struct Covering {
        std::string path;
        int frame = 0;
        std::vector<std::string> above;  // dotted paths, in drawing order
        bool whole = false;              // together they leave none of it to touch
    };
    std::vector<Covering> coverings(const StageData& data) const;
    void clear() { uses_.clear(); symbols_.clear(); }

private:
    struct Use {
        int from, to;
        std::string path;
    };
    std::vector<Use> uses_;
    std::vector<std::string> symbols_;
};

}  // namespace rt

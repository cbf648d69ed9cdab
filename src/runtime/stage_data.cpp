/*
 * Reads the authored stage (a main timeline, its instances and a library of symbols) from JSON
 * into ClipDef trees, answers look-ups by frame and dotted path, and checks that what code asks
 * for exists and can be reached. StageData::load takes timeline.json first, passes each document
 * through read, then compares the picture names gathered on the way with the art folder. Main
 * instances go through indexMain as they are read, which fills the indexes that child searches; an
 * overlap within one name sets ambiguous_ and turns look-ups back to a plain scan. InstanceUses
 * works on loaded data, redrawing frames as flat lists of boxes.
 */
#include "runtime/stage_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <unordered_set>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "runtime/file_read.h"
#include "runtime/log.h"

namespace rt {
namespace {

// Reads one document. Every field is checked for its type before it is taken, so that damaged
// content is one error line naming the file, the instance and the field, never an exception.
struct Reader {
    // The document's name, put before each message and each recorded picture use.
    std::string source;
    // The first failure; later ones do not replace it.
    std::string error;
    // Where picture names are gathered for checkPictures; null turns the gathering off.
    std::vector<StageData::PictureUse>* pictures = nullptr;

    // Returns false so that a reader can fail and return in one statement. The innermost reader
    // records its message first, and the callers above it just pass the false on.
    bool fail(const std::string& what) {
        if (error.empty()) error = source + ": " + what;
        return false;
    }
    // An empty name means no picture. Whether a named file exists is checked only after all
    // documents are read.
    void usePicture(const std::string& at, const std::string& name) {
        if (pictures && !name.empty()) pictures->push_back({source + ": " + at, name});
    }
};

bool readKind(const std::string& s, Kind& k) {
    if (s == "button") k = Kind::Button;
    else if (s == "clip") k = Kind::Clip;
    else if (s == "text") k = Kind::Text;
    else if (s == "container") k = Kind::Container;
    else if (s == "shape") k = Kind::Shape;
    else return false;
    return true;
}

// An integer that fits an int (the library would wrap a larger one silently).
bool readInt(const Json& j, int& out) {
    // Unsigned values are asked about first because the library counts them as integers too, and
    // one beyond the signed 64-bit range would come out negative below. 4294967297 is refused here
    // instead of wrapping to 1.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    // A number written with a fraction, even 2.0, is not an integer and is refused.
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Numbers are appended to out, and a failure midway leaves some behind, so the caller passes an
// empty vector or clears it first.
bool readNumbers(const Json& j, std::vector<double>& out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& e : j) {
        if (!e.is_number() || !std::isfinite(e.get<double>())) return false;
        out.push_back(e.get<double>());
    }
    return true;
}

// Optional fields: absent keeps the default; present must have the type.
bool optionalText(const Json& j, const char* key, std::string& out) {
    // Absent and null differ: a key that is present with null has the wrong type and fails.
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool optionalFlag(const Json& j, const char* key, bool& out) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool optionalNumber(const Json& j, const char* key, double& out) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = it->get<double>();
    return true;
}

// Declared ahead because readInstance and readClip call each other, once for each level of nested
// clips.
bool readClip(const Json& j, ClipDef& clip, Reader& r, const std::string& owner, const std::string& path);

// How messages name what they are about: "instance 'valikud.klose'", "symbol 'siuh'", or both
// for an instance inside a library symbol. `owner` is empty or the symbol; `path` is dotted.
std::string named(const std::string& owner, const std::string& path) {
    // With no owner and no path the result is empty, which readInstance takes as the main timeline
    // and leaves out of its messages.
    if (path.empty()) return owner;
    return (owner.empty() ? "" : owner + ", ") + "instance '" + path + "'";
}

// `parent` is the dotted path of the clip the instance stands in, empty on the main timeline or
// a symbol's own.
bool readInstance(const Json& j, InstanceDef& d, int frameCount, Reader& r, const std::string& owner,
                  const std::string& parent) {
    const std::string in = named(owner, parent);
    const std::string inside = in.empty() ? "" : in + ": ";
    if (!j.is_object()) return r.fail(inside + "an instance must be an object");
    // Until the name is known, a message can only say which clip the instance stands in.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return r.fail(inside + "an instance needs a name");
    d.name = j["name"].get<std::string>();
    const std::string path = parent.empty() ? d.name : parent + "." + d.name;
    const std::string at = named(owner, path);
    // A dot separates the steps of a path in findOnFrame, so an instance named "a.b" could never
    // be found.
    if (d.name.find('.') != std::string::npos) return r.fail(at + ": names may not hold a dot");
    std::string kind = "clip";
    if (!optionalText(j, "kind", kind)) return r.fail(at + ": kind must be a text");
    if (!readKind(kind, d.kind)) return r.fail(at + ": unknown kind");
    // Without "frames" the instance stands on the whole timeline around it, whose length the
    // caller passes in.
    d.from = 1;
    d.to = frameCount;
    if (j.contains("frames")) {
        const Json& f = j["frames"];
        // A single 5 means frames 5 to 5, and [3, 7] means 3 to 7.
        if (readInt(f, d.from)) {
            d.to = d.from;
        } else if (!(f.is_array() && f.size() == 2 && readInt(f[0], d.from) && readInt(f[1], d.to))) {
            return r.fail(at + ": frames must be a number or [first, last]");
        }
    }
    // Both forms meet here, so later code can rely on 1 <= from <= to <= frameCount; indexMain
    // sizes and fills its lists by these numbers.
    if (d.from < 1 || d.to < d.from || d.to > frameCount)
        return r.fail(at + ": frames outside 1.." + std::to_string(frameCount));
    std::vector<double> v;
    if (!j.contains("rect") || !readNumbers(j["rect"], v, 4)) return r.fail(at + ": rect must be [x, y, w, h]");
    d.rect = {v[0], v[1], v[2], v[3]};
    if (j.contains("pivot")) {
        v.clear();
        // The pivot counts from the rectangle's own corner, not from the stage: a rect of [10, 20,
        // 100, 40] has its centre at (50, 20).
        if (j["pivot"] == "center") d.pivot = {d.rect.width / 2, d.rect.height / 2};
        else if (readNumbers(j["pivot"], v, 2)) d.pivot = {v[0], v[1]};
        else return r.fail(at + ": pivot must be \"center\" or [x, y]");
    }
    if (!optionalNumber(j, "rotation", d.rotation)) return r.fail(at + ": rotation must be a number");
    if (!optionalFlag(j, "visible", d.visible)) return r.fail(at + ": visible must be true or false");
    if (!optionalFlag(j, "buttonMode", d.buttonMode)) return r.fail(at + ": buttonMode must be true or false");
    if (!optionalFlag(j, "overlay", d.overlay)) return r.fail(at + ": overlay must be true or false");
    if (!optionalFlag(j, "alwaysLabelled", d.alwaysLabelled))
        return r.fail(at + ": alwaysLabelled must be true or false");
    // This needs the kind settled above. A clip is the default kind, so an instance with no "kind"
    // may take buttonMode.
    if (d.buttonMode && d.kind != Kind::Clip) return r.fail(at + ": only clips take buttonMode");
    if (!optionalText(j, "caption", d.caption)) return r.fail(at + ": caption must be a text");
    if (!optionalText(j, "standsFor", d.standsFor)) return r.fail(at + ": standsFor must be a text");
    if (!optionalText(j, "text", d.text)) return r.fail(at + ": text must be a text");
    if (!optionalText(j, "picture", d.picture)) return r.fail(at + ": picture must be a text");
    r.usePicture(at, d.picture);
    if (j.contains("clip")) {
        if (d.kind != Kind::Clip) return r.fail(at + ": only clips have a clip timeline");
        auto clip = std::make_shared<ClipDef>();
        // Passing the full path down makes messages from any depth name the whole chain. On false
        // the error is already recorded.
        if (!readClip(j["clip"], *clip, r, owner, path)) return false;
        d.clip = std::move(clip);
    } else if (d.kind == Kind::Clip) {
        // A clip with no authored timeline gets an empty one, so a clip read here always has a
        // ClipDef to descend into, while the other kinds keep none.
        d.clip = std::make_shared<ClipDef>();
    }
    return true;
}

// A clip's timeline: an instance's (`path`) or a library symbol's (`owner`, empty path).
bool readClip(const Json& j, ClipDef& clip, Reader& r, const std::string& owner, const std::string& path) {
    const std::string at = named(owner, path);
    if (!j.is_object()) return r.fail(at + ": clip must be an object");
    if (!optionalFlag(j, "autoplay", clip.autoplay)) return r.fail(at + ": clip autoplay must be true or false");
    if (!optionalFlag(j, "loop", clip.loop)) return r.fail(at + ": clip loop must be true or false");
    if (j.contains("frames")) {
        const Json& f = j["frames"];
        // An empty list would leave a clip without a frame 1, the frame draw falls back to.
        if (!f.is_array() || f.empty()) return r.fail(at + ": clip frames must be a non-empty list");
        if (f.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            return r.fail(at + ": too many clip frames");
        clip.frameCount = static_cast<int>(f.size());
        for (size_t i = 0; i < f.size(); ++i) {
            // Frames count from 1, as on the main timeline: the first list entry is frame 1.
            const int n = static_cast<int>(i) + 1;
            const std::string frame = at + ": clip frame " + std::to_string(n);
            if (f[i].is_string()) {
                clip.captions[n] = f[i].get<std::string>();
            } else if (f[i].is_object()) {
                std::string text;
                // Asking for the key first keeps absent apart from empty: an absent caption makes
                // no entry, an empty one does. The shared text is overwritten whenever a key is
                // present, so nothing carries over from the field before.
                if (f[i].contains("caption")) {
                    if (!optionalText(f[i], "caption", text)) return r.fail(frame + ": caption must be a text");
                    clip.captions[n] = text;
                }
                if (f[i].contains("label")) {
                    if (!optionalText(f[i], "label", text)) return r.fail(frame + ": label must be a text");
                    clip.labels[n] = text;
                }
                if (f[i].contains("picture")) {
                    if (!optionalText(f[i], "picture", text)) return r.fail(frame + ": picture must be a text");
                    clip.pictures[n] = text;
                    r.usePicture(at + ", clip frame " + std::to_string(n), text);
                }
            } else {
                return r.fail(frame + ": a clip frame is a caption or an object");
            }
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return r.fail(at + ": children must be a list");
        for (const auto& c : j["children"]) {
            InstanceDef d;
            // Children are checked against the clip's frame count, so "frames" has to be read
            // before "children".
            if (!readInstance(c, d, clip.frameCount, r, owner, path)) return false;
            // The index is the position the child is about to take, so it must be set before the
            // push.
            d.index = clip.children.size();
            clip.children.push_back(std::move(d));
        }
    }
    return true;
}

// A room's file is some tens of kilobytes; the cap keeps a damaged one from eating memory.
constexpr size_t kMaxStageFileBytes = 8 * 1024 * 1024;

// Gives back the reason for a failure, or nothing once out holds the text.
std::optional<std::string> readFile(const std::filesystem::path& p, std::string& out) {
    if (auto why = readWholeFile(p, kMaxStageFileBytes, out)) return "cannot read " + p.string() + ": " + *why;
    return std::nullopt;
}

// A picture is a handful of shapes. Past these the window's rasterizer holds a frame for
// seconds (a path of 400,000 points took most of a minute), so such a file is refused at the start.
constexpr size_t kMaxPictureBytes = 64 * 1024;
constexpr size_t kMaxPicturePoints = 5000;

// How many numbers a path's data or a polygon's points hold: "1.5.5-2e3" is three.
size_t countNumbers(std::string_view text) {
    // In "1.5.5-2e3" the first dot belongs to the number begun by 1, the second opens a new number
    // because a dot was already seen, and the minus ends that one. The 2 then opens the third, and
    // e3 stays with it as its exponent.
    size_t count = 0;
    bool inNumber = false, dotSeen = false, inExponent = false;
    char before = ' ';
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (!inNumber) {
                ++count;
                inNumber = true;
                dotSeen = inExponent = false;
            }
        } else if (c == '.' && !(inNumber && !dotSeen && !inExponent)) {
            // This dot starts a number of its own: it stands outside a number, or the current one
            // already has a dot or an exponent.
            ++count;
            inNumber = dotSeen = true;
            inExponent = false;
        } else if (c == '.') {
            dotSeen = true;
        } else if ((c == 'e' || c == 'E') && inNumber && !inExponent) {
            // From here a dot no longer belongs to this number: "1e2.5" counts as two.
            inExponent = true;
        } else if (!((c == '-' || c == '+') && inNumber && (before == 'e' || before == 'E'))) {
            // Separators, letters and signs end the number, so "10-5" counts as two. A sign right
            // after the e does not come here, as it belongs to the exponent.
            inNumber = false;
        }
        before = c;
    }
    return count;
}

// The points of a picture's outlines: the coordinate pairs of its path data (d="...") and of its
// polygons and polylines (points="..."), what the rasterizer's time grows with.
size_t pathPoints(std::string_view svg) {
    size_t numbers = 0;
    for (size_t at = 0; at < svg.size(); ++at) {
        // An attribute name has to follow white space, which keeps the d of id="..." from being
        // taken for path data.
        if (svg[at] != ' ' && svg[at] != '\t' && svg[at] != '\n' && svg[at] != '\r') continue;
        size_t value = at + 1;
        // White space at the very end puts value at the length of the text, a position compare
        // accepts and matches with nothing.
        if (svg.compare(value, 1, "d") == 0) value += 1;
        else if (svg.compare(value, 6, "points") == 0) value += 6;
        else continue;
        value = svg.find_first_not_of(" \t\n\r", value);
        // Requiring the equals sign here rules out longer names that begin alike, such as dx.
        if (value == std::string_view::npos || svg[value] != '=') continue;
        value = svg.find_first_not_of(" \t\n\r", value + 1);
        if (value == std::string_view::npos || (svg[value] != '"' && svg[value] != '\'')) continue;
        // The value ends at the same kind of quote that opened it. If that quote is missing, the
        // rest of the file is counted.
        const size_t end = std::min(svg.find(svg[value], value + 1), svg.size());
        numbers += countNumbers(svg.substr(value + 1, end - value - 1));
        // Going on from the closing quote keeps white space inside the value from being searched
        // for attributes.
        at = end;
    }
    // Two numbers make a point, and an odd one left over counts as a whole point: 7 numbers give
    // 4.
    return (numbers + 1) / 2;
}

// What makes a picture file too heavy to draw, or nothing.
std::optional<std::string> pictureWeight(const std::filesystem::path& file) {
    std::string svg;
    // The size cap comes first, so the scan for points never runs over more than kMaxPictureBytes.
    if (auto why = readWholeFile(file, kMaxPictureBytes, svg))
        return "picture file " + file.string() + " cannot be used: " + *why;
    if (const size_t points = pathPoints(svg); points > kMaxPicturePoints)
        return "picture file " + file.string() + " cannot be used: it has " + std::to_string(points) +
               " path points, more than " + std::to_string(kMaxPicturePoints);
    return std::nullopt;
}

}  // namespace

// Fills out in place and stops at the first error, so after a failure out still holds what was
// read up to then.
std::optional<std::string> StageData::load(const std::filesystem::path& dir, StageData& out, bool weighPictures) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return "no stage data folder " + dir.string();
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // A folder is listed in no fixed order. Sorting makes the order of instances, and with it what
    // is drawn above what, the same on each start, and likewise which error comes first.
    std::sort(files.begin(), files.end());
    // The timeline (frames and labels) comes first: instance spans are checked against it.
    std::stable_partition(files.begin(), files.end(),
                          [](const auto& p) { return p.filename() == "timeline.json"; });
    // After the partition timeline.json can only be in front, so looking at the first entry is
    // enough.
    if (files.empty() || files.front().filename() != "timeline.json")
        return "no timeline.json in " + dir.string();
    for (const auto& f : files) {
        std::string text;
        if (auto err = readFile(f, text)) return err;
        auto parsed = parseJson(text);
        if (!parsed) return f.filename().string() + ": " + parsed.error;
        if (auto err = out.addDocument(*parsed.value, f.filename().string())) return err;
    }
    // Pictures are looked for in an "art" folder beside the stage folder, once every document has
    // added its uses.
    return out.checkPictures(dir.parent_path() / "art", weighPictures);
}

std::optional<std::string> StageData::checkPictures(const std::filesystem::path& artDir, bool weigh) const {
    // The art folder is listed once (a thousand pictures would be a thousand look-ups): every
    // picture by its name under the folder, without ".svg". Each is weighed on the way when
    // asked, those only code names too (reading them all is a tenth of a headless start).
    std::unordered_set<std::string> files;
    std::error_code ec;
    const std::string root = artDir.generic_string() + "/";
    // A missing art folder sets ec and the loop does not run; the set stays empty and the first
    // picture in use is reported below.
    for (auto it = std::filesystem::recursive_directory_iterator(artDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        // The generic form separates with '/', as authored names do, so the two can be compared as
        // text.
        std::string name = it->path().generic_string();
        // The name needs at least one character between the root and ".svg". With the root
        // "data/art/", "data/art/room/door.svg" is kept as "room/door".
        if (name.size() <= root.size() + 4 || name.compare(0, root.size(), root) != 0 ||
            name.compare(name.size() - 4, 4, ".svg") != 0)
            continue;
        if (weigh)
            if (auto heavy = pictureWeight(it->path())) return escapeControls(*heavy);
        files.insert(name.substr(root.size(), name.size() - root.size() - 4));
    }
    for (const auto& u : pictureUses_) {
        // A name climbing out of the art folder or absolute would read any file.
        const std::string& n = u.picture;
        bool inside = n.empty() || n[0] != '/';
        // Each part between slashes is compared whole: "a/../b" is refused for its middle part,
        // while "a..b" is one ordinary part and passes.
        for (size_t at = 0; inside && at <= n.size();) {
            const size_t end = std::min(n.find('/', at), n.size());
            inside = n.compare(at, end - at, "..") != 0;
            at = end + 1;
        }
        if (!inside || !files.count(n))
            return escapeControls(u.where + ": picture '" + u.picture + "' has no file " +
                                  (artDir / (u.picture + ".svg")).string());
    }
    return std::nullopt;
}

// Documents enter here, so each message leaves with its control characters escaped, whichever
// reader made it.
std::optional<std::string> StageData::addDocument(const Json& doc, const std::string& source) {
    auto err = read(doc, source);
    // Names and labels come from the file: a control character in one cannot break the line.
    if (err) *err = escapeControls(*err);
    return err;
}

std::optional<std::string> StageData::read(const Json& doc, const std::string& source) {
    // The reader writes straight into pictureUses_, so uses pile up over all documents until
    // checkPictures goes through them.
    Reader r{source, {}, &pictureUses_};
    if (!doc.is_object()) return source + ": the document must be an object";
    // The frame count is taken before anything else because labels, scriptless frames and instance
    // spans below are checked against it. Keys are looked up by name, so their order in the file
    // does not matter.
    if (doc.contains("frameCount")) {
        int n = 0;
        if (!readInt(doc["frameCount"], n) || n < 1) return source + ": frameCount must be a positive number";
        main_->frameCount = n;
    }
    if (doc.contains("frames")) {
        if (!doc["frames"].is_array()) return source + ": frames must be a list";
        for (const auto& f : doc["frames"]) {
            int n = 0;
            if (!f.is_object() || !f.contains("frame") || !readInt(f["frame"], n))
                return source + ": each frame needs its number";
            const std::string at = source + ": frame " + std::to_string(n);
            if (n < 1 || n > main_->frameCount) return at + " outside the timeline";
            std::string text;
            if (f.contains("label")) {
                if (!optionalText(f, "label", text)) return at + ": label must be a text";
                // Real frames start at 1, so 0 can mean that no frame has this label. Labels of
                // earlier documents count too.
                if (frameOfLabel(text) != 0) return source + ": label '" + text + "' used twice";
                // Going through setMainLabel keeps the map from label to frame in step with the
                // map from frame to label.
                setMainLabel(n, text);
            }
            if (f.contains("caption")) {
                if (!optionalText(f, "caption", text)) return at + ": caption must be a text";
                main_->captions[n] = text;
            }
        }
    }
    if (doc.contains("scriptless")) {
        if (!doc["scriptless"].is_array()) return source + ": scriptless must be a list of frame numbers";
        for (const auto& f : doc["scriptless"]) {
            int n = 0;
            if (!readInt(f, n)) return source + ": scriptless must be a list of frame numbers";
            if (n < 1 || n > main_->frameCount)
                return source + ": scriptless frame " + std::to_string(n) + " outside the timeline";
            scriptless_.push_back(n);
        }
    }
    if (doc.contains("instances")) {
        if (!doc["instances"].is_array()) return source + ": instances must be a list";
        for (const auto& j : doc["instances"]) {
            InstanceDef d;
            // Empty owner and parent mark an instance of the main timeline itself.
            if (!readInstance(j, d, main_->frameCount, r, "", "")) return r.error;
            d.index = main_->children.size();
            main_->children.push_back(std::move(d));
            // indexMain reads the instance back by position, so it has to run after the push.
            indexMain(main_->children.size() - 1);
        }
    }
    if (doc.contains("library")) {
        if (!doc["library"].is_object()) return source + ": library must be an object";
        for (auto it = doc["library"].begin(); it != doc["library"].end(); ++it) {
            auto clip = std::make_shared<ClipDef>();
            if (!readClip(it.value(), *clip, r, "symbol '" + it.key() + "'", "")) return r.error;
            // library_ is kept between documents, so this also catches a symbol defined in two
            // files.
            if (library_.count(it.key())) return source + ": symbol '" + it.key() + "' defined twice";
            library_[it.key()] = std::move(clip);
        }
    }
    // The same name on overlapping spans of one timeline would make lookups ambiguous.
    if (ambiguous_) return source + ": " + firstClash();
    return std::nullopt;
}

// Adds main instance i to both indexes: the list of instances on each frame, and the spans of its
// name that child searches.
void StageData::indexMain(size_t i) {
    const InstanceDef& d = main_->children[i];
    auto& frames = main_->onFrame;
    // The lists are reached by frame number itself, so slot 0 stays unused and a span ending on
    // frame 5 needs six slots.
    if (frames.size() <= static_cast<size_t>(d.to)) frames.resize(static_cast<size_t>(d.to) + 1);
    // Instances arrive in the order of children, so each frame's list keeps that order too.
    for (int f = d.from; f <= d.to; ++f) frames[static_cast<size_t>(f)].push_back(static_cast<std::uint32_t>(i));

    // Kept sorted by first frame and free of overlaps, which the look-up below and the one in
    // child depend on.
    auto& spans = spans_[d.name];
    // The neighbours on either side are the only spans that can meet this one.
    auto next = std::lower_bound(spans.begin(), spans.end(), d.from, [](const Span& s, int f) { return s.first < f; });
    // With spans 1-3 and 8-10, a new 4-7 fits: 8 is past its end and 3 is before its start. A new
    // 4-8 would clash with the later span on frame 8.
    const bool clash = (next != spans.end() && next->first <= d.to) || (next != spans.begin() && std::prev(next)->last >= d.from);
    // A clashing span is left out, so the list stays free of overlaps but is no longer complete.
    // ambiguous_ therefore makes child stop using it.
    if (clash) ambiguous_ = true;
    else spans.insert(next, Span{d.from, d.to, i});
}

void StageData::setMainLabel(int frame, const std::string& label) {
    auto& labels = main_->labels;
    // The frame's former label has to leave the reverse map before it is overwritten, or it would
    // still lead to this frame.
    if (auto old = labels.find(frame); old != labels.end()) main_->labelFrames.erase(old->second);
    labels[frame] = label;
    main_->labelFrames[label] = frame;
}

std::string StageData::firstClash() const {
    // The pair an all-pairs scan meets first: the lowest first instance, then the lowest second.
    std::unordered_map<std::string_view, std::vector<size_t>> byName;
    const auto& all = main_->children;
    for (size_t i = 0; i < all.size(); ++i) byName[all[i].name].push_back(i);
    // The size of the list stands for "none yet", being larger than any real index. Names come out
    // of the hash map in no fixed order, so the smallest pair is picked by comparison and the
    // message stays the same from run to run.
    size_t bestA = all.size(), bestB = all.size();
    for (const auto& [name, group] : byName)
        for (size_t x = 0; x < group.size() && group[x] < bestA; ++x) {
            const InstanceDef& a = all[group[x]];
            for (size_t y = x + 1; y < group.size(); ++y) {
                const InstanceDef& b = all[group[y]];
                // Two spans meet when each starts no later than the other ends: 1-4 and 4-6 meet
                // on frame 4.
                if (a.from <= b.to && b.from <= a.to) {
                    if (group[x] < bestA || (group[x] == bestA && group[y] < bestB)) {
                        bestA = group[x];
                        bestB = group[y];
                    }
                    // The group is in rising order, so the first partner found is the lowest for
                    // this instance.
                    break;
                }
            }
        }
    if (bestA == all.size()) return "instances of one name overlap";
    const InstanceDef& a = all[bestA];
    const InstanceDef& b = all[bestB];
    // The later of the two starts is the first frame they share: 2-9 and 5-12 first meet on frame
    // 5.
    return "'" + a.name + "' stands twice on frame " + std::to_string(std::max(a.from, b.from));
}

// Null when no document defined the symbol. The caller shares ownership of the clip it gets.
std::shared_ptr<const ClipDef> StageData::symbol(const std::string& name) const {
    auto it = library_.find(name);
    return it == library_.end() ? nullptr : it->second;
}

int ClipDef::frameOfLabel(std::string_view label) const {
    // An indexed clip has its reverse map filled and is searched there; any other is scanned. Both
    // ways answer 0 for an unknown label.
    if (indexed) {
        auto it = labelFrames.find(label);
        return it == labelFrames.end() ? 0 : it->second;
    }
    for (const auto& [frame, l] : labels)
        if (l == label) return frame;
    return 0;
}

int StageData::frameOfLabel(const std::string& label) const { return main_->frameOfLabel(label); }

// Finds a direct child by name. Frame 0 means any frame, and when several children match, the last
// one in the list wins on either way through.
const InstanceDef* StageData::child(const ClipDef& clip, int frame, std::string_view name) const {
    // spans_ describes the main timeline only, recognised by its address, and is complete only
    // while no clash was found.
    if (&clip == main_.get() && !ambiguous_) {
        auto named = spans_.find(name);
        if (named == spans_.end()) return nullptr;
        const auto& spans = named->second;
        // The spans are sorted by frame rather than by index, so the highest index is searched
        // for, giving the same child as the scan below.
        if (frame == 0) {
            size_t last = 0;
            for (const Span& s : spans) last = std::max(last, s.index);
            return &main_->children[last];
        }
        // This finds the first span starting after the frame, so only the one before it can hold
        // the frame. With spans 1-3 and 8-10, frame 5 lands on the second, the one before ended on
        // 3, and the answer is null.
        auto it = std::upper_bound(spans.begin(), spans.end(), frame, [](int f, const Span& s) { return f < s.first; });
        if (it == spans.begin() || std::prev(it)->last < frame) return nullptr;
        return &main_->children[std::prev(it)->index];
    }
    const InstanceDef* found = nullptr;
    for (const auto& d : clip.children)
        if (d.name == name && (frame == 0 || (d.from <= frame && frame <= d.to))) found = &d;
    return found;
}

// Follows a dotted path one name at a time. Only the first name is tied to the given frame.
const InstanceDef* StageData::findOnFrame(int frame, const std::string& path) const {
    const ClipDef* clip = main_.get();
    std::string_view rest = path;
    int at = frame;
    while (clip) {
        const auto dot = rest.find('.');
        // Without a dot, substr runs to the end of the text, so the last name needs no case of its
        // own.
        const InstanceDef* found = child(*clip, at, rest.substr(0, dot));
        if (!found || dot == std::string_view::npos) return found;
        // An instance that is not a clip has no timeline, so a path that goes on past it ends the
        // loop and gives null.
        clip = found->clip.get();
        rest.remove_prefix(dot + 1);
        at = 0;  // children of a clip: on any of its frames
    }
    return nullptr;
}

namespace {

// One authored instance as a frame of the main timeline draws it, in drawing order.
struct Drawn {
    // Points into the StageData being drawn, which must outlive the list. coverings also finds its
    // spot again by this address.
    const InstanceDef* def = nullptr;
    int parent = -1;   // index of the instance it stands in; -1 on the main timeline
    size_t end = 0;    // one past the last instance inside it
    Rect box;          // on the stage
    bool exact = true; // the box is its area: not turned off the quarter
    bool shown = true; // it and all it stands in are authored visible
};

using ClipFrames = std::map<const ClipDef*, int>;

// Appends the instances of a clip's frame depth first: each comes before its own children and
// before what is drawn over it. Later in the list therefore means nearer the viewer.
void draw(const ClipDef& clip, int frame, int parent, const Matrix& at, bool shown, const ClipFrames& frames,
          std::vector<Drawn>& out) {
    clip.forEachOn(frame, [&](const InstanceDef& d) {
        // The matrix puts the origin on the pivot, so a rotation turns about it, and the box then
        // starts at minus the pivot. A rect of [100, 50, 40, 20] with pivot (20, 10) has its
        // origin at (120, 60), and unturned its box comes back to (100, 50).
        const Matrix m = at * Matrix::compose(d.rect.x + d.pivot.x, d.rect.y + d.pivot.y, d.rotation, 1, 1);
        Drawn e;
        e.def = &d;
        e.parent = parent;
        e.box = m.boundsOf({-d.pivot.x, -d.pivot.y, d.rect.width, d.rect.height});
        // At quarter turns the bounds are the rectangle itself. In between they are larger than
        // what is drawn and would claim more cover than there is.
        e.exact = (m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0);
        e.shown = shown && d.visible;
        // An index rather than a reference, because the nested call below grows out and may move
        // its elements.
        const int self = static_cast<int>(out.size());
        out.push_back(e);
        if (d.clip) {
            // A clip the caller did not list is drawn on its frame 1.
            auto it = frames.find(d.clip.get());
            draw(*d.clip, it == frames.end() ? 1 : it->second, self, m, e.shown, frames, out);
        }
        // Known only once everything inside has been appended; with no children it is simply the
        // next index.
        out[static_cast<size_t>(self)].end = out.size();
    });
}

// Climbs from the instance to the main timeline, putting each parent's name in front, and so gives
// back the path form findOnFrame takes.
std::string pathOf(const std::vector<Drawn>& list, size_t i) {
    std::string p = list[i].def->name;
    for (int k = list[i].parent; k >= 0; k = list[static_cast<size_t>(k)].parent)
        p = list[static_cast<size_t>(k)].def->name + "." + p;
    return p;
}

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What of each rect of `left` lies outside `cut`.
void subtract(std::vector<Rect>& left, const Rect& cut) {
    std::vector<Rect> out;
    for (const Rect& r : left) {
        if (!overlaps(r, cut)) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces remain: full-width strips above and below the cut, then left and right
        // pieces between top and bottom, so none overlap. Cutting {2, 3, 4, 5} from {0, 0, 10, 10}
        // leaves {0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5} and {6, 3, 4, 5}, an area of 80 out of
        // 100.
        const double top = std::max(r.y, cut.y), bottom = std::min(r.y + r.height, cut.y + cut.height);
        if (cut.y > r.y) out.push_back({r.x, r.y, r.width, cut.y - r.y});
        if (cut.y + cut.height < r.y + r.height) out.push_back({r.x, bottom, r.width, r.y + r.height - bottom});
        if (cut.x > r.x) out.push_back({r.x, top, cut.x - r.x, bottom - top});
        if (cut.x + cut.width < r.x + r.width)
            out.push_back({cut.x + cut.width, top, r.x + r.width - cut.x - cut.width, bottom - top});
    }
    left = std::move(out);
}

// The instances on the way to an instance of the main timeline's frame, outermost first.
std::vector<const InstanceDef*> chainTo(const StageData& data, int frame, const std::string& path) {
    // The same walk as findOnFrame, but every step is kept. If one name is missing the result is
    // empty, not a partial chain.
    std::vector<const InstanceDef*> chain;
    const ClipDef* clip = data.main().get();
    std::string_view rest = path;
    for (int at = frame; clip; at = 0) {
        const auto dot = rest.find('.');
        const InstanceDef* found = data.child(*clip, at, rest.substr(0, dot));
        if (!found) return {};
        chain.push_back(found);
        if (dot == std::string_view::npos) return chain;
        clip = found->clip.get();
        rest.remove_prefix(dot + 1);
    }
    return {};
}

}  // namespace

// Only records the use; nothing is looked up until verify is given the loaded data.
void InstanceUses::require(int fromFrame, int toFrame, std::string path) {
    uses_.push_back({fromFrame, toFrame, std::move(path)});
}

void InstanceUses::requireSymbol(std::string name) { symbols_.push_back(std::move(name)); }

// Collects all problems instead of stopping at the first: missing instances, then missing symbols,
// then spots that are wholly covered.
std::vector<std::string> InstanceUses::verify(const StageData& data) const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const auto& u : uses_)
        for (int f = u.from; f <= u.to; ++f)
            if (!data.findOnFrame(f, u.path)) {
                // The line itself is the key in seen, so two uses that fail alike are reported
                // once.
                std::string line = "'" + u.path + "' is used on frame " + std::to_string(f) + " but not authored there";
                if (seen.insert(line).second) problems.push_back(line);
                // One missing frame is enough for a use: a path absent from all of frames 1 to 50
                // gives one line, not fifty.
                break;
            }
    for (const auto& s : symbols_)
        if (!data.symbol(s)) problems.push_back("library symbol '" + s + "' is used but not authored");
    std::set<std::string> covered;
    for (const auto& c : coverings(data)) {
        // whole is tested first, so a partial cover does not mark the path as reported and hide a
        // full one on a later frame. Each path is named once, with the first frame it is wholly
        // covered on.
        if (!c.whole || !covered.insert(c.path).second) continue;
        std::string by;
        for (const auto& a : c.above) by += (by.empty() ? "'" : ", '") + a + "'";
        problems.push_back("'" + c.path + "' is used on frame " + std::to_string(c.frame) +
                           " but covered there by " + by + " drawn above it");
    }
    return problems;
}

std::vector<InstanceUses::Covering> InstanceUses::coverings(const StageData& data) const {
    std::vector<Covering> out;
    std::map<int, std::vector<Drawn>> byFrame;  // frames drawn with every clip on its frame 1
    for (const auto& u : uses_)
        for (int f = u.from; f <= u.to; ++f) {
            const auto chain = chainTo(data, f, u.path);
            if (chain.empty()) continue;  // reported as missing
            const InstanceDef& spot = *chain.back();
            // Only buttons and clips that are visible themselves and have an area are examined.
            if ((spot.kind != Kind::Button && spot.kind != Kind::Clip) || !spot.visible || spot.rect.empty()) continue;
            ClipFrames frames;
            // Each clip on the way must be drawn on a frame where the next step exists, so the
            // first frame of that step is taken: a child on 4-6 puts its clip on 4. Frame 1 is
            // what draw assumes anyway; leaving it out keeps frames empty, so the shared drawing
            // can serve.
            for (size_t k = 0; k + 1 < chain.size(); ++k)
                if (chain[k + 1]->from != 1) frames[chain[k]->clip.get()] = chain[k + 1]->from;
            std::vector<Drawn> own;
            // A use that needs other clip frames gets a drawing of its own. The rest share one for
            // each main frame, so many uses on one frame draw it once.
            if (!frames.empty()) draw(*data.main(), f, -1, {}, true, frames, own);
            else if (!byFrame.count(f)) draw(*data.main(), f, -1, {}, true, frames, byFrame[f]);
            const std::vector<Drawn>& list = frames.empty() ? byFrame[f] : own;

            // Matching by address finds the very instance the path led to, not another of the same
            // name. A spot that is not in the drawing is skipped.
            size_t at = 0;
            while (at < list.size() && list[at].def != &spot) ++at;
            if (at == list.size()) continue;
            const Rect area = list[at].box;
            // Starts as the whole spot and loses each box above it, so two boxes that each hide
            // one half together count as a full cover.
            std::vector<Rect> left{area};
            Covering c{u.path, f, {}, false};
            // Starting at end passes over the spot and everything inside it, which cannot cover it
            // from outside. All that follows is drawn later.
            for (size_t i = list[at].end; i < list.size(); ++i) {
                const Drawn& d = list[i];
                // Texts let touches through; an empty box draws nothing; the hotspot that stands
                // for the spot lies over it on purpose.
                if (!d.shown || d.def->kind == Kind::Text || d.def->overlay || d.def->standsFor == spot.name ||
                    d.box.empty() || !overlaps(d.box, area))
                    continue;
                c.above.push_back(pathOf(list, i));
                // A box turned off the quarter is still named among the covers but cuts nothing
                // away, as its bounds reach past what it draws.
                if (d.exact) subtract(left, d.box);
            }
            if (c.above.empty()) continue;
            // Partial covers are returned as well with whole false; verify reports only the full
            // ones.
            c.whole = left.empty();
            out.push_back(std::move(c));
        }
    return out;
}

}  // namespace rt

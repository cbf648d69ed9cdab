/*
 * Turns play-script text into commands and runs them against the hosted application. parseScript
 * refuses or splits off each line, parseLine finds the command's name and checks its arguments,
 * and runCommand looks the name up again and calls its handler. Input, waits, answers and restarts
 * go through the current ScriptDriver, so another driver can carry out the same script. The
 * command registry, the list of covers and the driver pointer are shared by the whole process.
 * Commands must be registered before parsing, or their argument counts and values go unchecked and
 * they fail when run.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "runtime/dialogs.h"
#include "runtime/file_read.h"
#include "runtime/log.h"
#include "runtime/save_store.h"

namespace headless {
namespace {

std::map<std::string, ScriptCommands::Spec>& registry() {
    // Built on first use, so registration works whatever the order in which static objects are
    // initialised. Map nodes stay in place, so a Spec pointer from find remains valid while other
    // commands are added.
    static std::map<std::string, ScriptCommands::Spec> r;
    return r;
}

// In the order they were added: the dialog's before the ads', as it is drawn above them.
std::vector<std::pair<std::string, ScriptCommands::CoverFn>>& covers() {
    static std::vector<std::pair<std::string, ScriptCommands::CoverFn>> c;
    return c;
}

// Every command of the language, with the layer that brings it.
const std::vector<std::string>& languageCommands() {
    // A name listed here but not registered still parses; runCommand then reports it as not
    // available instead of the parser calling it unknown. A new command of the language belongs
    // here as well as in its registration.
    static const std::vector<std::string> all = {
        "tap", "rub", "press", "move", "release", "tap-at", "wait", "key", "deactivate", "activate",
        "answer", "expect frame", "expect slot", "expect lit", "expect unlit", "expect var",
        "expect sound", "expect visible", "expect hidden", "expect stored", "expect dialog",
        "expect opened", "expect ad", "ad mode", "ad load", "ad close", "video finish", "wifi",
        "store", "restart", "dump"};
    return all;
}

// Splits at any run of white space, so the width of the blanks is lost and an empty line gives no
// words.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::optional<double> number(const std::string& w) {
    double v = 0;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, v);
    // Accepts the word only as a whole and finite: "12" and "1.5" pass, while "5ms", "+5", "inf"
    // and "1e400" give nothing. from_chars ignores the locale, so the decimal sign is a point
    // everywhere.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string numberText(double v) {
    std::ostringstream out;
    // Stream output keeps six significant digits, so 1234567 reads 1.23457e+06; the text serves
    // messages and is not for computing.
    out << v;
    return out.str();
}

// The named instance: under the root timeline first, then anywhere on the stage.
rt::DisplayObject* findInstance(AppHost& host, const std::string& path) {
    if (auto* o = host.root().find(path)) return o;
    return host.runtime().stage().find(path);
}

CommandResult needVisible(AppHost& host, const std::string& name, rt::DisplayObject*& out) {
    // Filled before the checks: null when the instance is missing, but set when it is merely
    // hidden. Callers may rely on it only when no error comes back.
    out = findInstance(host, name);
    auto& root = host.root();
    const std::string where = " (frame " + std::to_string(root.currentFrame()) +
                              (root.currentLabel().empty() ? "" : ", " + inQuotes(root.currentLabel())) + ")";
    if (!out) return "no instance " + inQuotes(name) + " on the stage" + where;
    if (!out->visibleOnStage()) return "instance " + inQuotes(name) + " is hidden" + where;
    return std::nullopt;
}

// Whether a is drawn over b and is no part of it: later in drawing order (which puts b's
// ancestors before it) and not inside it.
bool drawnOver(rt::Stage& stage, const rt::DisplayObject& a, const rt::DisplayObject& b) {
    if (auto* c = dynamic_cast<const rt::Container*>(&b); c && c->contains(a)) return false;
    bool seenB = false;
    for (const auto& o : stage.allObjects()) {
        // Drawing order decides: a counts as over b only if b was passed first. When both are the
        // same object this first branch takes it, so nothing is ever drawn over itself.
        if (o.get() == &b) seenB = true;
        else if (o.get() == &a) return seenB;
    }
    return false;
}

// The part of a stage area that lies on the visible stage (empty when none does).
rt::Rect onStage(const rt::Stage& stage, const rt::Rect& r) {
    const double left = std::max(r.x, 0.0), top = std::max(r.y, 0.0);
    const double right = std::min(r.x + r.width, stage.stageWidth), bottom = std::min(r.y + r.height, stage.stageHeight);
    // Widths are clamped at zero because an area off the stage gives a negative difference: x =
    // -50 with width 30 has left 0 and right -20, which becomes width 0.
    return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

// A person touches only what the screen shows: an instance drawn wholly off the stage (such as a
// panel slid out above it) cannot be tapped.
CommandResult needOnStage(AppHost& host, const std::string& name, const rt::DisplayObject& o) {
    const auto& stage = host.runtime().stage();
    const rt::Rect r = o.stageBounds();
    // Any visible part is enough here; which point of it can be touched is for touchPoint to find.
    if (!onStage(stage, r).empty()) return std::nullopt;
    return "instance " + inQuotes(name) + " is outside the visible stage: it lies at (" + numberText(r.x) + ", " +
           numberText(r.y) + ") to (" + numberText(r.x + r.width) + ", " + numberText(r.y + r.height) +
           "), the stage at (0, 0) to (" + numberText(stage.stageWidth) + ", " + numberText(stage.stageHeight) + ")";
}

// A point of the object's area where a touch lands on it (or on one of its children) and not on
// what the device shows over the game.
std::optional<rt::Point> touchPoint(AppHost& host, rt::DisplayObject& o, std::string& coveredBy) {
    auto& stage = host.runtime().stage();
    // Only the visible part is probed, so a half-hidden instance is not tried at points beyond the
    // screen edge.
    const rt::Rect r = onStage(stage, o.stageBounds());
    auto* container = dynamic_cast<rt::Container*>(&o);
    auto within = [&](const rt::DisplayObject* x) { return x == &o || (x && container && container->contains(*x)); };
    // A shape or picture takes no touch itself: landing on it is enough.
    const bool onlyDrawn = o.kind() == rt::Kind::Shape || o.kind() == rt::Kind::Bitmap;
    // Gives 25 probes, the centre first and then along each row. For an area at (100, 200) of 40
    // by 20 the first is (120, 210) and the second (110, 210), so a partly covered instance can
    // still be tapped beside what covers it.
    const double fractions[] = {0.5, 0.25, 0.75, 0.1, 0.9};
    for (double fy : fractions)
        for (double fx : fractions) {
            const rt::Point p{r.x + r.width * fx, r.y + r.height * fy};
            if (auto cover = ScriptCommands::coverOver(host, p)) {
                // The first cover met is kept for the message, which therefore names what lies
                // nearest the preferred centre point.
                if (coveredBy.empty()) coveredBy = *cover;
                continue;
            }
            const auto hit = stage.hitTest(p);
            // The object must be what lies under the point and also what takes the touch. A child
            // counts for its container; for a shape or bitmap the first condition alone decides.
            if (within(hit.under) && (onlyDrawn || within(hit.target))) return p;
            // Only what is drawn over the object covers it; what lies under an object that lets
            // touches through does not.
            if (coveredBy.empty() && hit.under && drawnOver(stage, *hit.under, o))
                coveredBy = inQuotes(hit.under->path());
        }
    return std::nullopt;
}

// A touch begins, and a key is pressed, only where the game shows: what the device shows over it
// takes them (in the window, its overlays do). A touch that began on the game goes on there.
CommandResult needUncovered(AppHost& host, const std::string& what, std::optional<rt::Point> at) {
    // No point means a key press, which has no place on the stage; the covers are asked either
    // way.
    auto cover = ScriptCommands::coverOver(host, at);
    if (!cover) return std::nullopt;
    return what + (at ? " cannot be touched" : " cannot reach the game") + ": covered by " + *cover;
}

std::string pointText(rt::Point p) {
    return "(" + numberText(p.x) + ", " + numberText(p.y) + ")";
}

// Not owned. Null selects the built-in headless driver.
ScriptDriver* g_driver = nullptr;

void deliver(AppHost& host, rt::Input::Type type, double x = 0, double y = 0, int key = 0) {
    // Activate and deactivate leave position and key at zero, and a key press leaves the position
    // at zero.
    rt::Input in{type, x, y, key};
    scriptDriver().deliver(host, in);
}

CommandResult cmdTap(AppHost& host, const std::vector<std::string>& a) {
    rt::DisplayObject* o = nullptr;
    // Must come first, as it fills o for the two steps below.
    if (auto err = needVisible(host, a[0], o)) return err;
    if (auto err = needOnStage(host, a[0], *o)) return err;
    std::string covered;
    auto p = touchPoint(host, *o, covered);
    if (!p)
        return "instance " + inQuotes(a[0]) + " cannot be touched" + (covered.empty() ? "" : ": covered by " + covered);
    // Press and release share the point found beforehand, even if the press makes the game move
    // the instance.
    deliver(host, rt::Input::Type::Press, p->x, p->y);
    deliver(host, rt::Input::Type::Release, p->x, p->y);
    return std::nullopt;
}

CommandResult cmdRub(AppHost& host, const std::vector<std::string>& a) {
    rt::DisplayObject* o = nullptr;
    if (auto err = needVisible(host, a[0], o)) return err;
    // The area is copied once and o is not used after the press, so the sweep keeps its course if
    // the game moves or removes the instance meanwhile.
    const rt::Rect r = o->stageBounds();
    // A rub is a finger's sweep over what the screen shows: an instance reaching past the stage
    // is refused rather than swept point by point however large it is.
    const auto& stage = host.runtime().stage();
    if (r.x < 0 || r.y < 0 || r.x + r.width > stage.stageWidth || r.y + r.height > stage.stageHeight)
        return "instance " + inQuotes(a[0]) + " reaches beyond the visible stage: it lies at (" + numberText(r.x) + ", " +
               numberText(r.y) + ") to (" + numberText(r.x + r.width) + ", " + numberText(r.y + r.height) + ")";
    // Only the starting corner is checked for covers, because a touch that began on the game keeps
    // going to it.
    if (auto err =
            needUncovered(host, "instance " + inQuotes(a[0]) + " at " + pointText({r.x, r.y}), rt::Point{r.x, r.y}))
        return err;
    const double step = 8;
    deliver(host, rt::Input::Type::Press, r.x, r.y);
    bool forward = true;
    // Sweeps row by row, turning round at each row's end so that the finger does not jump back. An
    // area of 20 by 10 at (0, 0) gives x = 0, 8, 16 at y = 0, then x = 20, 12, 4 at y = 8. An area
    // without size still gets one move.
    for (double y = r.y; y <= r.y + r.height; y += step) {
        for (double i = 0; i <= r.width; i += step) {
            const double x = forward ? r.x + i : r.x + r.width - i;
            deliver(host, rt::Input::Type::Move, x, y);
        }
        forward = !forward;
    }
    // The steps need not end on the far edges, so the release goes to the far corner itself: (20,
    // 10) in the example above.
    deliver(host, rt::Input::Type::Release, r.x + r.width, r.y + r.height);
    return std::nullopt;
}

std::optional<std::string> checkPoint(const std::vector<std::string>& a) {
    if (!number(a[0]) || !number(a[1])) return "a point is two numbers, found " + inQuotes(a[0] + " " + a[1]);
    return std::nullopt;
}

CommandResult pointAt(AppHost& host, const std::vector<std::string>& a, std::initializer_list<rt::Input::Type> types) {
    // runCommand does not call the registered check, so it is repeated here; without it a command
    // built by other means could dereference an empty number below.
    if (auto err = checkPoint(a)) return err;
    const rt::Point p{*number(a[0]), *number(a[1])};
    // The first type decides, so the list must not be empty. A lone move or release belongs to a
    // touch already begun and skips the cover check; tap-at starts with a press and is checked
    // once for both.
    if (*types.begin() == rt::Input::Type::Press)
        if (auto err = needUncovered(host, "the stage at " + pointText(p), p)) return err;
    for (auto t : types) deliver(host, t, p.x, p.y);
    return std::nullopt;
}

std::optional<std::string> checkWait(const std::vector<std::string>& a) {
    auto ms = number(a[0]);
    // Zero is allowed; a negative, infinite or partly numeric word is not.
    if (!ms || *ms < 0) return "wait takes milliseconds, found " + inQuotes(a[0]);
    // Longer is a slip of the keyboard, and would run the virtual clock for hours.
    if (*ms > kLongestWaitMs) return "wait takes at most a day (86400000 ms), found " + a[0];
    return std::nullopt;
}

CommandResult cmdWait(AppHost& host, const std::vector<std::string>& a) {
    if (auto err = checkWait(a)) return err;
    // The check above has proved that the word is a number, so the dereference holds.
    return scriptDriver().wait(host, *number(a[0]));
}

std::optional<std::string> checkKey(const std::vector<std::string>& a) {
    if (a[0] != "back" && a[0] != "menu" && a[0] != "labels")
        return "key is back, menu or labels, found " + inQuotes(a[0]);
    return std::nullopt;
}

CommandResult cmdKey(AppHost& host, const std::vector<std::string>& a) {
    if (auto err = checkKey(a)) return err;
    // The labels key goes to the driver and not to the game as input, so an open dialog does not
    // block it.
    if (a[0] == "labels") {
        scriptDriver().toggleLabels(host);
        return std::nullopt;
    }
    if (auto err = needUncovered(host, "key " + a[0], std::nullopt)) return err;
    deliver(host, rt::Input::Type::Key, 0, 0, a[0] == "back" ? rt::keys::Back : rt::keys::Menu);
    return std::nullopt;
}

CommandResult cmdExpectFrame(AppHost& host, const std::vector<std::string>& a) {
    auto& root = host.root();
    const int now = root.currentFrame();
    const std::string label = root.currentLabel();
    const std::string found = (label.empty() ? std::to_string(now) : inQuotes(label)) + " (frame " + std::to_string(now) + ")";
    // A number is tried first, so a label made of digits alone cannot be asked for by name. The
    // comparison is between a double and an int, so 12.5 matches no frame.
    if (auto n = number(a[0])) {
        if (*n == now) return std::nullopt;
        return "expected frame " + a[0] + ", found " + found;
    }
    const int f = root.frameOfLabel(a[0]);
    // Frame 0 stands for a label that was not found, which gets its own message so that a misspelt
    // label is not taken for a wrong frame.
    if (f == 0) return "no frame is labelled " + inQuotes(a[0]);
    if (f == now) return std::nullopt;
    return "expected frame " + inQuotes(a[0]) + ", found " + found;
}

CommandResult cmdExpectVisible(AppHost& host, const std::vector<std::string>& a) {
    rt::DisplayObject* o = nullptr;
    if (auto err = needVisible(host, a[0], o)) return "expected " + inQuotes(a[0]) + " visible: " + *err;
    return std::nullopt;
}

CommandResult cmdExpectHidden(AppHost& host, const std::vector<std::string>& a) {
    auto* o = findInstance(host, a[0]);
    // A name that is not found passes, just as a hidden instance does.
    if (o && o->visibleOnStage()) return "expected " + inQuotes(a[0]) + " hidden or absent, but it is shown";
    return std::nullopt;
}

CommandResult cmdExpectStored(AppHost& host, const std::vector<std::string>& a) {
    const std::string store = host.storeName(a[0]);
    // Looks at the file on disk and not at the open store, so a value the game has set but not yet
    // flushed does not count as stored.
    const auto file = host.runtime().stores().fileFor(store);
    rt::Json data = rt::Json::object();
    std::error_code ec;
    // A store without a file is treated as an empty object and ends in "found no such key", not in
    // a read error.
    if (std::filesystem::exists(file, ec)) {
        std::string text;
        if (auto why = rt::readWholeFile(file, rt::SaveStore::kMaxStoreBytes, text))
            return "store " + inQuotes(a[0]) + " on disk cannot be read: " + *why;
        auto parsed = rt::parseJson(text);
        if (!parsed || !parsed.value->is_object()) return "store " + inQuotes(a[0]) + " on disk does not parse";
        data = *parsed.value;
    }
    const rt::Json expected = scriptValue(a[2]);
    auto it = data.find(a[1]);
    if (it == data.end()) return "expected store " + inQuotes(a[0]) + " to hold " + a[1] + " = " + a[2] + ", found no such key";
    if (!sameValue(*it, expected))
        return "expected store " + inQuotes(a[0]) + " to hold " + a[1] + " = " + a[2] + ", found " + scriptText(*it);
    return std::nullopt;
}

CommandResult cmdStore(AppHost& host, const std::vector<std::string>& a) {
    // The key is tested before the store is opened, so a refused key changes nothing.
    if (auto why = rt::SaveStore::refusal(a[1])) return "store " + inQuotes(a[0]) + " refused the key: " + *why;
    auto& store = host.runtime().stores().open(host.storeName(a[0]));
    store.set(a[1], scriptValue(a[2]));
    // Flushed at once, so that a following "expect stored", which reads the disk, sees the value.
    if (!store.flush()) return "store " + inQuotes(a[0]) + " could not be written";
    return std::nullopt;
}

CommandResult cmdRestart(AppHost& host, const std::vector<std::string>&) {
    // With the plain driver the host destroys its runtime and makes a new one; pointers to
    // instances or services from before must not be used afterwards.
    if (auto err = scriptDriver().restart(host)) return "restart failed: " + *err;
    return std::nullopt;
}

}  // namespace

void ScriptDriver::deliver(AppHost& host, const rt::Input& input) { host.runtime().deliverNow(input); }

CommandResult ScriptDriver::wait(AppHost& host, double ms) {
    // Moves the runtime's clock on by the given milliseconds; a driver bound to another clock
    // overrides this.
    host.runtime().advance(ms);
    return std::nullopt;
}

CommandResult ScriptDriver::answer(AppHost& host, int n) { return host.runtime().service<rt::Dialogs>().press(n); }

CommandResult ScriptDriver::restart(AppHost& host) { return host.restart(); }

// The plain driver has nothing to switch, so "key labels" succeeds without effect.
void ScriptDriver::toggleLabels(AppHost&) {}

// The caller keeps ownership: the driver must outlive its use here, or be taken out with null,
// which brings the built-in one back.
void setScriptDriver(ScriptDriver* driver) { g_driver = driver; }

ScriptDriver& scriptDriver() {
    static ScriptDriver headlessDriver;
    return g_driver ? *g_driver : headlessDriver;
}

rt::Json scriptValue(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    if (auto n = number(word)) {
        // Whole numbers become integers, so "12" and "12.0" both give 12 while "1.5" stays a
        // double. The bound lies just below 2^53 (about 9.007e15), where a double still holds
        // every whole number exactly and the cast cannot overflow.
        if (*n == std::trunc(*n) && std::fabs(*n) < 9.0e15) return static_cast<std::int64_t>(*n);
        return *n;
    }
    // Any other word is a string, "null" included.
    return word;
}

std::string scriptText(const rt::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return rt::writeJson(value);
}

bool sameValue(const rt::Json& found, const rt::Json& expected) {
    // Compared as doubles, so a stored 3.0 equals the script's 3 whichever way each is held.
    if (found.is_number() && expected.is_number()) return found.get<double>() == expected.get<double>();
    // A script cannot mark a word as text, so a stored string "5" is compared with the written
    // form of the script's number 5 and matches. The same goes for "true" and "false".
    if (found.is_string() && !expected.is_string()) return found.get<std::string>() == scriptText(expected);
    return found == expected;
}

void ScriptCommands::add(const std::string& name, int args, bool restOfLine, CommandFn fn, ArgCheck check) {
    // Adding a name again replaces its entry. An empty check means that only the argument count is
    // tested.
    registry()[name] = Spec{args, restOfLine, std::move(fn), std::move(check)};
}

bool ScriptCommands::known(const std::string& name) {
    for (const auto& c : languageCommands())
        if (c == name) return true;
    return registry().count(name) != 0;
}

// Null also for a command of the language that no layer has registered, so callers must test the
// result.
const ScriptCommands::Spec* ScriptCommands::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

void ScriptCommands::addCover(const std::string& name, CoverFn fn) {
    for (auto& [n, f] : covers())
        if (n == name) {
            // A cover added again keeps its place, and with it its precedence over later ones.
            f = std::move(fn);
            return;
        }
    covers().emplace_back(name, std::move(fn));
}

std::optional<std::string> ScriptCommands::coverOver(AppHost& host, std::optional<rt::Point> at) {
    // The first cover that answers wins, so the order of registration decides which one a message
    // names.
    for (const auto& [name, fn] : covers())
        if (auto cover = fn(host, at)) return cover;
    return std::nullopt;
}

std::string where(const Command& c) {
    return c.file.empty() ? "line " + std::to_string(c.line) : c.file + ":" + std::to_string(c.line);
}

std::optional<std::string> parseLine(const std::string& raw, int number, std::optional<Command>& out,
                                     const std::string& file) {
    // Emptied first: success with no command in out means the line was blank or only a comment.
    out.reset();
    std::string line = raw;
    // '#' starts a comment at the start of a line or after a blank.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.resize(i);
            break;
        }
    auto words = splitWords(line);
    if (words.empty()) return std::nullopt;
    Command c;
    c.file = file;
    c.line = number;
    const std::string at = where(c) + ": ";
    size_t used = 1;
    // The two-word name is tried first: "expect frame 12" gives the name "expect frame" and the
    // argument "12". On its own "expect" is no command, so "expect foo" is reported as unknown.
    if (words.size() >= 2 && ScriptCommands::known(words[0] + " " + words[1])) {
        c.name = words[0] + " " + words[1];
        used = 2;
    } else if (ScriptCommands::known(words[0])) {
        c.name = words[0];
    } else {
        return at + "unknown command " + inQuotes(words[0]);
    }
    // Null for a command that this build lacks; its arguments are then taken as they stand, so the
    // script can still be parsed.
    const ScriptCommands::Spec* spec = ScriptCommands::find(c.name);
    std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
    if (spec) {
        const size_t want = static_cast<size_t>(spec->args);
        if (spec->restOfLine && want > 0 && args.size() >= want) {
            // The last argument is the rest of the line, blanks and all.
            std::string rest;
            // For "expect stored progress name Red Door" three arguments are wanted and four
            // found, so the words from index 2 on join into "Red Door". Each gap becomes one
            // blank, since splitWords has dropped the original spacing.
            for (size_t i = want - 1; i < args.size(); ++i) rest += (rest.empty() ? "" : " ") + args[i];
            args.resize(want - 1);
            args.push_back(rest);
        }
        // Too few words for a rest-of-line command also end here, because the joining above needs
        // at least the wanted number.
        if (args.size() != want)
            return at + c.name + " takes " + std::to_string(want) + " argument" + (want == 1 ? "" : "s") +
                   ", found " + std::to_string(args.size());
        // Runs only after the count has been checked, so a check may index its arguments freely.
        if (spec->check)
            if (auto err = spec->check(args)) return at + *err;
    }
    c.args = std::move(args);
    out = std::move(c);
    return std::nullopt;
}

bool readLine(std::istream& in, std::string& line) {
    line.clear();
    // As getline does: what was written to the tied output (the console's prompt) is shown first.
    const std::istream::sentry ready(in, true);
    if (!ready) return false;
    auto* buffer = in.rdbuf();
    for (;;) {
        const auto c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading straight from the buffer does not touch the stream's state, so the end is
            // recorded by hand.
            in.setstate(std::ios::eofbit);
            // A last line without a line break still counts; false means that nothing was left to
            // read.
            return !line.empty();
        }
        if (c == '\n') return true;
        line += static_cast<char>(c);
        // Stops at a NUL or one byte past the limit, which bounds the memory an endless line can
        // take. The byte is kept so that refusedLine recognises the line, and the rest of it stays
        // in the stream.
        if (c == '\0' || line.size() > kLongestLine) return true;
    }
}

std::optional<std::string> refusedLine(const std::string& line, int number, const std::string& file) {
    Command c;
    c.file = file;
    c.line = number;
    if (line.find('\0') != std::string::npos) return where(c) + ": the line holds a NUL byte";
    if (line.size() > kLongestLine)
        return where(c) + ": the line is longer than " + std::to_string(kLongestLine) + " bytes";
    return std::nullopt;
}

std::optional<std::string> parseScript(const std::string& text, std::vector<Command>& out, const std::string& file) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        // Tested before the carriage return is removed, so that byte counts towards the length
        // limit.
        if (auto err = refusedLine(line, n, file)) return err;
        // Lines ending in CR LF leave the CR behind, which is taken off here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<Command> c;
        // Stops at the first faulty line; out then still holds the commands parsed before it, so a
        // caller must look at the error before running any.
        if (auto err = parseLine(line, n, c, file)) return err;
        if (c) out.push_back(std::move(*c));
    }
    return std::nullopt;
}

CommandResult runCommand(AppHost& host, const Command& c) {
    const ScriptCommands::Spec* spec = ScriptCommands::find(c.name);
    CommandResult r;
    if (!spec) r = c.name + " is not available in this build";
    else r = spec->fn(host, c.args);
    // The place is added here for all handlers, so their own messages leave it out.
    if (r) return where(c) + ": " + *r;
    return std::nullopt;
}

std::string commandSummary() {
    // Written by hand, so it has to be kept in step with languageCommands.
    return "  tap NAME, rub NAME, press X Y, move X Y, release X Y, tap-at X Y, wait MS,\n"
           "  key back|menu|labels, deactivate, activate, answer N, restart, dump,\n"
           "  expect frame|visible|hidden|slot|lit|unlit|var|sound|stored|dialog|opened|ad ...,\n"
           "  store STORE KEY VALUE, ad mode|load|close ..., video finish true|false, wifi on|off\n";
}

std::string dumpState(AppHost& host) {
    std::ostringstream out;
    auto& root = host.root();
    out << "frame " << root.currentFrame();
    if (!root.currentLabel().empty()) out << " \"" << root.currentLabel() << "\"";
    if (!root.frameCaption().empty()) out << " - " << root.frameCaption();
    out << "\nvisible:";
    for (const auto& o : host.runtime().stage().allObjects()) {
        // Leaves out what a script cannot usefully name: nameless objects, the root already
        // described in the first line, the stage itself and whatever is hidden.
        if (o->name().empty() || o.get() == &root || o->kind() == rt::Kind::Stage || !o->visibleOnStage()) continue;
        out << "\n  " << o->path();
        // The frame is shown only for clips with more than one, as a single frame tells nothing.
        if (auto* mc = dynamic_cast<rt::MovieClip*>(o.get()); mc && mc->totalFrames() > 1)
            out << " [frame " << mc->currentFrame() << "/" << mc->totalFrames() << "]";
        if (!o->caption.empty()) out << " - " << o->caption;
    }
    out << "\n";
    return out.str();
}

void registerRuntimeCommands() {
    ScriptCommands::add("tap", 1, false, cmdTap);
    ScriptCommands::add("rub", 1, false, cmdRub);
    // The point and wait commands pass their check along, so a mistyped number is reported while
    // parsing, before any of the script has run.
    ScriptCommands::add("press", 2, false, [](AppHost& h, const auto& a) { return pointAt(h, a, {rt::Input::Type::Press}); }, checkPoint);
    ScriptCommands::add("move", 2, false, [](AppHost& h, const auto& a) { return pointAt(h, a, {rt::Input::Type::Move}); }, checkPoint);
    ScriptCommands::add("release", 2, false, [](AppHost& h, const auto& a) { return pointAt(h, a, {rt::Input::Type::Release}); }, checkPoint);
    ScriptCommands::add("tap-at", 2, false, [](AppHost& h, const auto& a) {
        return pointAt(h, a, {rt::Input::Type::Press, rt::Input::Type::Release});
    }, checkPoint);
    ScriptCommands::add("wait", 1, false, cmdWait, checkWait);
    ScriptCommands::add("key", 1, false, cmdKey, checkKey);
    ScriptCommands::add("deactivate", 0, false, [](AppHost& h, const auto&) -> CommandResult {
        deliver(h, rt::Input::Type::Deactivate);
        return std::nullopt;
    });
    ScriptCommands::add("activate", 0, false, [](AppHost& h, const auto&) -> CommandResult {
        deliver(h, rt::Input::Type::Activate);
        return std::nullopt;
    });
    ScriptCommands::add("expect frame", 1, false, cmdExpectFrame);
    ScriptCommands::add("expect visible", 1, false, cmdExpectVisible);
    ScriptCommands::add("expect hidden", 1, false, cmdExpectHidden);
    // Only the third argument, the value, may hold blanks; the store and the key are one word
    // each.
    ScriptCommands::add("expect stored", 3, true, cmdExpectStored);
    ScriptCommands::add("store", 3, true, cmdStore);
    ScriptCommands::add("restart", 0, false, cmdRestart);
    ScriptCommands::add("dump", 0, false, [](AppHost& h, const auto&) -> CommandResult {
        // Flushed at once, so the state is on the console before the next command runs.
        std::cout << dumpState(h) << std::flush;
        return std::nullopt;
    });
}

}  // namespace headless

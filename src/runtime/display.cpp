#include "runtime/display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "runtime/bitmap.h"
#include "runtime/log.h"

namespace rt {
namespace {

// Stand-ins handed out for absent instances; dropped at the start of each frame.
std::vector<std::shared_ptr<DisplayObject>>& standIns() {
    static std::vector<std::shared_ptr<DisplayObject>> v;
    return v;
}

std::string kindName(Kind k) {
    switch (k) {
        case Kind::Container: return "container";
        case Kind::Clip: return "clip";
        case Kind::Button: return "button";
        case Kind::Text: return "text";
        case Kind::Bitmap: return "bitmap";
        case Kind::Shape: return "shape";
        case Kind::Stage: return "stage";
    }
    return "object";
}

// Objects that listen for a broadcast type, and clips that the next frame must tick: the loop
// visits these rather than every object.
constexpr std::array<std::string_view, 3> kBroadcasts = {events::EnterFrame, events::Activate, events::Deactivate};

int broadcastBit(std::string_view type) {
    for (size_t i = 0; i < kBroadcasts.size(); ++i)
        if (kBroadcasts[i] == type) return static_cast<int>(i);
    return -1;
}

// Never destroyed: objects held in statics (stand-ins) may leave them at exit.
std::array<std::unordered_set<DisplayObject*>, kBroadcasts.size()>& broadcastListeners() {
    static auto* v = new std::array<std::unordered_set<DisplayObject*>, kBroadcasts.size()>();
    return *v;
}

std::unordered_set<MovieClip*>& dueClips() {
    static auto* v = new std::unordered_set<MovieClip*>();
    return *v;
}

// Sorts objects of one stage back to front: by the child indices on the way from the stage.
void sortBackToFront(std::vector<std::shared_ptr<DisplayObject>>& objects) {
    if (objects.size() < 2) return;
    std::vector<std::pair<std::vector<size_t>, std::shared_ptr<DisplayObject>>> keyed;
    keyed.reserve(objects.size());
    for (auto& o : objects) {
        std::vector<size_t> key;
        for (const DisplayObject* at = o.get(); at->parent(); at = at->parent()) {
            const auto& siblings = at->parent()->children();
            key.push_back(static_cast<size_t>(
                std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == at; }) -
                siblings.begin()));
        }
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), std::move(o));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) objects[i] = std::move(keyed[i].second);
}

void applyDef(DisplayObject& o, const InstanceDef& d) {
    o.setName(d.name);
    o.x = d.rect.x + d.pivot.x;
    o.y = d.rect.y + d.pivot.y;
    o.bounds = {-d.pivot.x, -d.pivot.y, d.rect.width, d.rect.height};
    o.rotation = d.rotation;
    o.visible = d.visible;
    o.caption = d.caption;
    o.picture = d.picture;
}

}  // namespace

void releaseStandIns() { standIns().clear(); }

// ---- DisplayObject ----

DisplayObject::~DisplayObject() {
    for (size_t i = 0; i < kBroadcasts.size(); ++i)
        if (broadcasts_ & (1u << i)) broadcastListeners()[i].erase(this);
}

void DisplayObject::setName(std::string n) {
    if (parent_) parent_->unnamed(*this);
    name_ = std::move(n);
    if (parent_) parent_->named(*this);
}

void DisplayObject::listeningChanged(std::string_view type, bool listening) {
    const int bit = broadcastBit(type);
    if (bit < 0) return;
    const auto flag = static_cast<std::uint8_t>(1u << bit);
    if (listening) {
        broadcastListeners()[static_cast<size_t>(bit)].insert(this);
        broadcasts_ |= flag;
    } else {
        broadcastListeners()[static_cast<size_t>(bit)].erase(this);
        broadcasts_ &= static_cast<std::uint8_t>(~flag);
    }
}

bool DisplayObject::maskedOn(const Stage& stage) const {
    for (const DisplayObject* o : maskedBy_)
        if (o->stage() == &stage) return true;
    return false;
}

MaskRef::~MaskRef() {
    if (owner_ && get()) *this = nullptr;
}

MaskRef& MaskRef::operator=(std::shared_ptr<DisplayObject> mask) {
    if (owner_ && get()) {
        auto& by = get()->maskedBy_;
        if (auto it = std::find(by.begin(), by.end(), owner_); it != by.end()) by.erase(it);
        get()->masking_ = !by.empty();
    }
    std::shared_ptr<DisplayObject>::operator=(std::move(mask));
    Layout::changed();  // a mask and what it masks are touch-tested apart
    if (owner_ && get()) {
        get()->maskedBy_.push_back(owner_);
        get()->masking_ = true;
    }
    return *this;
}

const std::string& DisplayObject::shownPicture() const {
    if (const auto* mc = dynamic_cast<const MovieClip*>(this); mc && mc->timeline()) {
        const auto& frames = mc->timeline()->pictures;
        auto it = frames.find(mc->currentFrame());
        if (it != frames.end() && !it->second.empty()) return it->second;
    }
    return picture;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kind_ == Kind::Stage ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

bool DisplayObject::visibleOnStage() const {
    const DisplayObject* o = this;
    for (; o; o = o->parent_) {
        if (!o->visible) return false;
        if (o->kind_ == Kind::Stage) return true;
    }
    return false;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::stageBounds() const { return concatenatedMatrix().boundsOf(bounds); }

void DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    // Hold the whole chain: a handler may take any of these objects off the tree. Scenes are
    // shallow, so the chain usually fits on the stack.
    constexpr size_t kInline = 8;
    std::array<std::shared_ptr<DisplayObject>, kInline> near;
    std::vector<std::shared_ptr<DisplayObject>> far;
    size_t length = 0;
    auto hold = [&](DisplayObject* o) {
        if (length < kInline) near[length] = o->shared_from_this();
        else far.push_back(o->shared_from_this());
        ++length;
    };
    hold(this);
    if (event.bubbles())
        for (Container* p = parent_; p; p = p->parent_) hold(p);
    for (size_t i = 0; i < length; ++i) {
        DisplayObject* o = i < kInline ? near[i].get() : far[i - kInline].get();
        event.currentTarget_ = o;
        o->deliver(event);
        if (event.propagationStopped()) break;
    }
}

std::string DisplayObject::path() const {
    std::string p = name_;
    for (const DisplayObject* o = parent_; o && o->parent_ && o->parent_->kind_ != Kind::Stage;
         o = o->parent_)
        p = o->name_ + "." + p;
    return p;
}

// ---- Container ----

DisplayObject& Container::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), children_.size() + 1);
}

DisplayObject& Container::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    DisplayObject& ref = *child;
    if (child->parent_) {
        if (child->parent_ == this) {
            auto it = std::find(children_.begin(), children_.end(), child);
            const size_t old = static_cast<size_t>(it - children_.begin());
            children_.erase(it);
            Layout::changed();
            unnamed(*child);
            if (index > old) --index;
        } else {
            child->parent_->removeChild(*child);
        }
    }
    insertChild(std::move(child), std::min(index, children_.size()));
    return ref;
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, size_t index) {
    const bool wasOnStage = child->onStage();
    child->parent_ = this;
    named(*child);
    auto keep = child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    Layout::changed();
    grown();
    if (!wasOnStage && keep->onStage()) {
        Event added(events::AddedToStage);
        keep->dispatchEvent(added);
    }
}

void Container::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    unnamed(**it);
    (*it)->parent_ = nullptr;
    children_.erase(it);
    Layout::changed();
}

Container::~Container() {
    // Children that others still hold no longer point back here.
    for (auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

void Container::named(DisplayObject& child) {
    if (byNameKept_) byName_.emplace(child.name_, &child);
}

void Container::grown() {
    if (byNameKept_ || children_.size() <= 32) return;
    byNameKept_ = true;
    for (const auto& c : children_) byName_.emplace(c->name_, c.get());
}

void Container::unnamed(DisplayObject& child) {
    if (!byNameKept_) return;
    auto [from, to] = byName_.equal_range(child.name_);
    for (auto it = from; it != to; ++it)
        if (it->second == &child) {
            byName_.erase(it);
            return;
        }
}

bool Container::contains(const DisplayObject& other) const {
    for (const DisplayObject* o = &other; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    if (!byNameKept_) {
        for (const auto& c : children_)
            if (c->name() == name) return c.get();
        return nullptr;
    }
    auto [from, to] = byName_.equal_range(name);
    if (from == to) return nullptr;
    if (std::next(from) == to) return from->second;
    // Several of that name: the first of them in order.
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
    const Container* at = this;
    while (true) {
        const auto dot = path.find('.');
        DisplayObject* o = at->getChildByName(path.substr(0, dot));
        if (!o || dot == std::string_view::npos) return o;
        if (!o->isContainer()) return nullptr;
        at = static_cast<Container*>(o);
        path.remove_prefix(dot + 1);
    }
}

MovieClip& Container::clip(std::string_view path) const { return get<MovieClip>(path); }

void Container::noteMissing(std::string_view path, std::shared_ptr<DisplayObject> standIn) const {
    std::string where = name_.empty() ? kindName(kind_) : "'" + name_ + "'";
    if (auto* mc = dynamic_cast<const MovieClip*>(this))
        where += " on frame " + std::to_string(mc->currentFrame());
    auto* found = find(path);
    if (found)
        warn("'" + std::string(path) + "' in " + where + " is a " + kindName(found->kind()) +
             ", not the kind asked for; ignored");
    else
        warn("no instance '" + std::string(path) + "' in " + where + "; ignored");
    standIns().push_back(std::move(standIn));
}

// ---- Building authored instances ----

std::shared_ptr<DisplayObject> instantiate(const InstanceDef& d) {
    std::shared_ptr<DisplayObject> o;
    switch (d.kind) {
        case Kind::Button: o = std::make_shared<SimpleButton>(); break;
        case Kind::Text: {
            auto t = std::make_shared<TextField>();
            t->text = d.text;
            o = t;
            break;
        }
        case Kind::Clip: {
            auto mc = std::make_shared<MovieClip>(d.clip);
            mc->buttonMode = d.buttonMode;
            o = mc;
            break;
        }
        case Kind::Container: o = std::make_shared<Container>(); break;
        default: o = std::make_shared<DisplayObject>(d.kind); break;
    }
    applyDef(*o, d);
    o->def_ = &d;
    return o;
}

std::shared_ptr<MovieClip> instantiateSymbol(std::shared_ptr<const ClipDef> def, std::string name) {
    auto mc = std::make_shared<MovieClip>(std::move(def));
    mc->setName(std::move(name));
    return mc;
}

// ---- MovieClip ----

MovieClip::MovieClip(std::shared_ptr<const ClipDef> def) : Container(Kind::Clip), timeline_(std::move(def)) {
    isClip_ = true;
    if (timeline_) {
        playing_ = timeline_->autoplay;
        buildFrame(1);
    }
    noteDue();
}

MovieClip::~MovieClip() {
    if (due_) dueClips().erase(this);
}

void MovieClip::setPlaying(bool playing) {
    playing_ = playing;
    noteDue();
}

void MovieClip::setScriptPending(bool pending) {
    scriptPending_ = pending;
    noteDue();
}

void MovieClip::noteDue() {
    // A playing clip of one frame stays where it is: its tick does nothing.
    const bool due = scriptPending_ || (playing_ && totalFrames() > 1);
    if (due == due_) return;
    due_ = due;
    if (due) dueClips().insert(this);
    else dueClips().erase(this);
}

std::string MovieClip::currentLabel() const {
    if (!timeline_) return {};
    auto it = timeline_->labels.upper_bound(current_);
    if (it == timeline_->labels.begin()) return {};
    return std::prev(it)->second;
}

std::string MovieClip::currentFrameLabel() const {
    if (!timeline_) return {};
    auto it = timeline_->labels.find(current_);
    return it == timeline_->labels.end() ? std::string() : it->second;
}

int MovieClip::frameOfLabel(std::string_view label) const { return timeline_ ? timeline_->frameOfLabel(label) : 0; }

std::string MovieClip::frameCaption() const {
    if (!timeline_) return {};
    auto it = timeline_->captions.find(current_);
    return it == timeline_->captions.end() ? std::string() : it->second;
}

void MovieClip::gotoAndStop(int frame) {
    setPlaying(false);
    show(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        warn("no frame labelled '" + std::string(label) + "' in " + (name_.empty() ? "the timeline" : "'" + name_ + "'") +
             "; move ignored");
        return;
    }
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    show(frame);
    setPlaying(true);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        warn("no frame labelled '" + std::string(label) + "'; move ignored");
        return;
    }
    gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    setPlaying(false);
    if (current_ < totalFrames()) show(current_ + 1);
}

void MovieClip::prevFrame() {
    setPlaying(false);
    if (current_ > 1) show(current_ - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

void MovieClip::tick() {
    if (scriptPending_) {
        setScriptPending(false);
        runScript(current_);
        return;
    }
    if (!playing_) return;
    const bool once = timeline_ && !timeline_->loop;
    const int last = totalFrames();
    if (once && current_ == last) {  // sent playing on its last frame
        stop();
        return;
    }
    const int next = current_ < last ? current_ + 1 : 1;
    if (next == current_) return;
    buildFrame(next);
    // Stopped before the frame's script runs, so that the script may send it on again.
    if (once && next == last) stop();
    runScript(next);
}

void MovieClip::show(int frame) {
    if (frame < 1 || frame > totalFrames()) {
        warn("frame " + std::to_string(frame) + " is outside " +
             (name_.empty() ? std::string("the timeline") : "'" + name_ + "'") + " (1 to " +
             std::to_string(totalFrames()) + "); move ignored");
        return;
    }
    if (frame == current_ && !scriptPending_) return;
    setScriptPending(false);
    buildFrame(frame);
    runScript(frame);
}

void MovieClip::buildFrame(int frame) {
    current_ = frame;
    if (!timeline_) return;
    // Drop authored instances whose span does not cover the new frame.
    std::vector<std::shared_ptr<DisplayObject>> dropped;
    size_t kept = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        auto& c = children_[i];
        const InstanceDef* d = c->def_;
        if (d && c->parent_ == this && (frame < d->from || frame > d->to)) {
            unnamed(*c);
            c->parent_ = nullptr;
            dropped.push_back(std::move(c));
        } else if (kept++ != i) {
            children_[kept - 1] = std::move(c);
        }
    }
    if (kept != children_.size()) Layout::changed();
    children_.resize(kept);
    // Build those that start here or were absent, in authored order below code-made children:
    // each goes right after the last child authored before it (counting those built here),
    // which is the gap after the last child already there that was authored before it, behind
    // those built into the same gap before it.
    struct Authored {
        size_t index;  // its authored order
        size_t place;  // among the children
        const InstanceDef* def;
        bool operator<(const Authored& o) const { return index < o.index || (index == o.index && place < o.place); }
    };
    std::vector<Authored> authored;
    for (size_t i = 0; i < children_.size(); ++i)
        if (const InstanceDef* cd = children_[i]->def_) authored.push_back({cd->index, i, cd});
    std::sort(authored.begin(), authored.end());
    std::vector<std::pair<size_t, std::shared_ptr<DisplayObject>>> built;  // (gap, object)
    size_t next = 0, gap = 0;
    timeline_->forEachOn(frame, [&](const InstanceDef& d) {
        for (; next < authored.size() && authored[next].index < d.index; ++next)
            gap = std::max(gap, authored[next].place + 1);
        for (size_t k = next; k < authored.size() && authored[k].index == d.index; ++k)
            if (authored[k].def == &d) return;  // still there
        built.emplace_back(gap, instantiate(d));
    });
    if (built.empty()) return;
    for (auto& [at, o] : built) {
        o->parent_ = this;
        named(*o);
    }
    std::vector<std::shared_ptr<DisplayObject>> merged;
    merged.reserve(children_.size() + built.size());
    size_t b = 0;
    for (size_t i = 0; i <= children_.size(); ++i) {
        for (; b < built.size() && built[b].first == i; ++b) merged.push_back(built[b].second);
        if (i < children_.size()) merged.push_back(std::move(children_[i]));
    }
    children_ = std::move(merged);
    Layout::changed();
    grown();
    if (!onStage()) return;
    for (auto& [at, o] : built) {
        Event added(events::AddedToStage);
        o->dispatchEvent(added);
    }
}

void MovieClip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    if (gotoDepth_ > 64) {
        warn("frame scripts moving the timeline more than 64 times in a row; stopped");
        return;
    }
    auto keep = shared_from_this();
    auto script = it->second;  // the script may replace itself
    ++gotoDepth_;
    traceEffect("frame", std::to_string(frame) + (currentFrameLabel().empty() ? "" : " " + currentFrameLabel()));
    script();
    --gotoDepth_;
}

// ---- Stage ----

Stage::Stage() : Container(Kind::Stage) { setName("stage"); }

void Stage::setFrameRate(double fps) {
    if (fps > 0 && fps <= 1000) frameRate_ = fps;
}

namespace {
// Kinds that are only drawn: a touch on them goes to an ancestor.
bool onlyDrawn(const DisplayObject& o) { return o.kind() == Kind::Shape || o.kind() == Kind::Bitmap; }
bool takesTaps(const DisplayObject& o) { return o.mouseEnabled && !onlyDrawn(o); }

// What a touch test carries down the tree besides the point, which it converts once per level
// into each container's own coordinates: the point on the stage (for masks) and the stage.
struct Touch {
    Point onStage;
    const Stage& stage;
};

// Turned or scaled: out of line, so that the common case stays small where it is inlined.
[[gnu::noinline]] Point toLocalTransformed(const DisplayObject& o, Point p) {
    return o.localMatrix().inverted().apply(p);
}

// The point in o's own coordinates, given in those of its parent. It goes as two numbers:
// packed into one Point the compiler spills it in halves and reads it back whole, which stalls.
inline void toLocal(const DisplayObject& o, double px, double py, double& lx, double& ly) {
    if (o.rotation == 0 && o.scaleX == 1 && o.scaleY == 1) {
        lx = px - o.x;
        ly = py - o.y;
    } else {
        const Point l = toLocalTransformed(o, {px, py});
        lx = l.x;
        ly = l.y;
    }
}

// Whether o's own area (not its children) stops a touch at the point (in its parent's
// coordinates), o being visible and no mask ruling it out.
inline bool ownAreaStops(const DisplayObject& o, double px, double py) {
    if (o.kind() == Kind::Stage || o.bounds->empty()) return false;
    if (!onlyDrawn(o) && !o.mouseEnabled) return false;
    double lx, ly;
    toLocal(o, px, py, lx, ly);
    return o.bounds->contains({lx, ly});
}

// Children tested one by one under the point, or through an index of where they stand.
Stage::Hit hit(DisplayObject& o, double px, double py, const Touch& touch);
}  // namespace

// A container's children by where they stand: a grid over the area they cover, each cell listing
// the children whose box meets it, bottom to top; children that are containers, masks or masked,
// and those covering much of the grid, are tested wherever the point lies. Built at one layout
// version, it serves until anything anywhere moves, changes its area or joins or leaves a
// container; the exact test still decides for each child it offers.
struct Container::TouchIndex {
    std::uint64_t builtAt = 0;
    std::uint64_t seenAt = 0;
    bool built = false;
    size_t children = 0;
    double left = 0, top = 0, cellWidth = 1, cellHeight = 1;
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> cellStart;  // cell c's children: cellChildren[cellStart[c] .. cellStart[c + 1])
    std::vector<std::uint32_t> cellChildren;
    std::vector<std::uint32_t> everywhere;

    int column(double x) const { return std::clamp(static_cast<int>(std::floor((x - left) / cellWidth)), 0, columns - 1); }
    int row(double y) const { return std::clamp(static_cast<int>(std::floor((y - top) / cellHeight)), 0, rows - 1); }
};

void Container::DropTouchIndex::operator()(TouchIndex* index) const { delete index; }

struct TouchTest {
    // Containers with fewer children are searched child by child.
    static constexpr size_t kIndexFrom = 32;

    // The index as the layout stands, or null while the layout keeps changing between touches
    // (a drag): building it costs more than one search, so it is built at the second touch test
    // at one layout version.
    static const Container::TouchIndex* indexOf(Container& c) {
        auto& index = c.touchIndex_;
        if (!index) index.reset(new Container::TouchIndex);
        const std::uint64_t now = Layout::version();
        if (index->builtAt == now && index->built && index->children == c.children_.size()) return index.get();
        if (index->seenAt != now) {
            index->seenAt = now;
            return nullptr;
        }
        build(*index, c.children_);
        index->children = c.children_.size();
        index->builtAt = now;
        index->built = true;
        return index.get();
    }

    static void build(Container::TouchIndex& index, const std::vector<std::shared_ptr<DisplayObject>>& kids) {
        struct Box {
            std::uint32_t child;
            double x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        index.everywhere.clear();
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (size_t i = 0; i < kids.size(); ++i) {
            const DisplayObject& k = *kids[i];
            const auto at = static_cast<std::uint32_t>(i);
            if (k.isContainer() || k.mask || k.masking_) {
                index.everywhere.push_back(at);
                continue;
            }
            const Rect& b = k.bounds;
            if (k.kind() == Kind::Stage || b.empty()) continue;  // never stops a touch
            const Rect placed = k.localMatrix().boundsOf(b);
            Box box{at, placed.x, placed.y, placed.x + placed.width, placed.y + placed.height};
            // A margin for the rounding between this box and the test in the child's own terms.
            const double slack = 1e-6 * (1 + std::max({std::abs(box.x0), std::abs(box.y0), std::abs(box.x1), std::abs(box.y1)}));
            box.x0 -= slack, box.y0 -= slack, box.x1 += slack, box.y1 += slack;
            if (!std::isfinite(box.x0) || !std::isfinite(box.y0) || !std::isfinite(box.x1) || !std::isfinite(box.y1)) {
                index.everywhere.push_back(at);
                continue;
            }
            left = std::min(left, box.x0), top = std::min(top, box.y0);
            right = std::max(right, box.x1), bottom = std::max(bottom, box.y1);
            boxes.push_back(box);
        }
        const int side = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxes.size())))), 1, 64);
        index.columns = index.rows = boxes.empty() ? 0 : side;
        index.left = left, index.top = top;
        index.cellWidth = boxes.empty() || right <= left ? 1 : (right - left) / side;
        index.cellHeight = boxes.empty() || bottom <= top ? 1 : (bottom - top) / side;
        const size_t cells = static_cast<size_t>(index.columns) * static_cast<size_t>(index.rows);
        // Counted first, then filled: each cell's children stay in the order they are drawn.
        index.cellStart.assign(cells + 1, 0);
        const auto eachCell = [&](const Box& b, auto&& visit) {
            for (int r = index.row(b.y0); r <= index.row(b.y1); ++r)
                for (int c = index.column(b.x0); c <= index.column(b.x1); ++c)
                    visit(static_cast<size_t>(r) * static_cast<size_t>(index.columns) + static_cast<size_t>(c));
        };
        std::vector<Box> gridded;
        for (const Box& b : boxes) {
            const auto covered = static_cast<size_t>(index.row(b.y1) - index.row(b.y0) + 1) *
                                 static_cast<size_t>(index.column(b.x1) - index.column(b.x0) + 1);
            // A backdrop would be listed in every cell.
            if (covered > 16 && covered * 4 > cells) {
                index.everywhere.push_back(b.child);
                continue;
            }
            gridded.push_back(b);
            eachCell(b, [&](size_t cell) { ++index.cellStart[cell + 1]; });
        }
        for (size_t c = 0; c < cells; ++c) index.cellStart[c + 1] += index.cellStart[c];
        index.cellChildren.resize(index.cellStart[cells]);
        std::vector<std::uint32_t> fill(index.cellStart.begin(), index.cellStart.end() - 1);
        for (const Box& b : gridded) eachCell(b, [&](size_t cell) { index.cellChildren[fill[cell]++] = b.child; });
        std::sort(index.everywhere.begin(), index.everywhere.end());
    }

    // Calls test on each child that may be under the point (in c's coordinates), topmost first,
    // until it returns true.
    template <class Test>
    static void eachUnder(Container& c, double lx, double ly, Test&& test) {
        const auto& kids = c.children_;
        const Container::TouchIndex* built = kids.size() < kIndexFrom ? nullptr : indexOf(c);
        if (!built) {
            for (size_t i = kids.size(); i-- > 0;)
                if (test(*kids[i])) return;
            return;
        }
        const Container::TouchIndex& index = *built;
        const std::uint32_t* cellFirst = nullptr;
        const std::uint32_t* cellLast = nullptr;
        if (index.columns > 0 && lx >= index.left && ly >= index.top &&
            lx <= index.left + index.cellWidth * index.columns && ly <= index.top + index.cellHeight * index.rows) {
            const size_t cell = static_cast<size_t>(index.row(ly)) * static_cast<size_t>(index.columns) +
                                static_cast<size_t>(index.column(lx));
            cellFirst = index.cellChildren.data() + index.cellStart[cell];
            cellLast = index.cellChildren.data() + index.cellStart[cell + 1];
        }
        const std::uint32_t* anyFirst = index.everywhere.data();
        const std::uint32_t* anyLast = anyFirst + index.everywhere.size();
        // Both lists run bottom to top: take from whichever end is higher.
        while (cellFirst != cellLast || anyFirst != anyLast) {
            std::uint32_t i;
            if (anyFirst == anyLast || (cellFirst != cellLast && cellLast[-1] > anyLast[-1])) i = *--cellLast;
            else i = *--anyLast;
            if (test(*kids[i])) return;
        }
    }
};

namespace {
// The topmost object of o's subtree drawn under the point (in the coordinates of o's parent)
// and, when it lies in o's subtree, who takes the touch (null when that is decided further
// up). Children are drawn over their container's own area.
Stage::Hit hit(DisplayObject& o, double px, double py, const Touch& touch) {
    if (!o.visible || o.masksOn(touch.stage)) return {};
    if (o.mask && maskAlphaAt(*o.mask, touch.onStage) <= 0) return {};
    if (o.isContainer()) {
        auto& c = static_cast<Container&>(o);
        // Neither it nor any child takes a touch: the whole of it lets touches through.
        if (!c.mouseChildren && !c.mouseEnabled && c.kind() != Kind::Stage) return {};
        double lx = 0, ly = 0;
        if (c.numChildren() > 0) toLocal(o, px, py, lx, ly);
        Stage::Hit found;
        TouchTest::eachUnder(c, lx, ly, [&](DisplayObject& k) {
            Stage::Hit h;
            if (k.isContainer() || k.mask || k.masksOn(touch.stage)) {
                h = hit(k, lx, ly, touch);
            } else {
                // Most children are plain objects passed over: tested here, without a call.
                if (!k.visible || !ownAreaStops(k, lx, ly)) return false;
                h = {&k, takesTaps(k) ? &k : nullptr};
            }
            if (!h.under) return false;
            if (!c.mouseChildren) h.target = &c;
            else if (!h.target && takesTaps(c)) h.target = &c;
            found = h;
            return true;
        });
        if (found.under) return found;
    }
    if (!ownAreaStops(o, px, py)) return {};
    return {&o, takesTaps(o) ? &o : nullptr};
}

template <class T, class Keep>
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<T>>& out, const Keep& keep) {
    if (keep(*o)) out.push_back(std::static_pointer_cast<T>(o));
    if (o->isContainer())
        for (const auto& k : static_cast<const Container&>(*o).children()) collect(k, out, keep);
}
}  // namespace

Stage::Hit Stage::hitTest(Point p) {
    Hit h = hit(*this, p.x, p.y, Touch{p, *this});
    if (!h.target) h.target = this;
    return h;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::allObjects() {
    std::vector<std::shared_ptr<DisplayObject>> out;
    collect(shared_from_this(), out, [](const DisplayObject&) { return true; });
    return out;
}

std::vector<std::shared_ptr<MovieClip>> Stage::allClips() {
    std::vector<std::shared_ptr<MovieClip>> out;
    collect(shared_from_this(), out, [](const DisplayObject& o) { return o.isClip(); });
    return out;
}

bool Stage::clipsDue() const {
    for (const MovieClip* mc : dueClips())
        if (mc->stage() == this) return true;
    return false;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::listening(std::string_view type) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    if (const int bit = broadcastBit(type); bit >= 0) {
        for (DisplayObject* o : broadcastListeners()[static_cast<size_t>(bit)])
            if (o->stage() == this) out.push_back(o->shared_from_this());
        if (out.size() <= 8) {
            sortBackToFront(out);
            return out;
        }
        // Placing each one costs a search among its siblings: for many, one walk is cheaper.
        out.clear();
    }
    collect(shared_from_this(), out, [&](const DisplayObject& o) { return o.hasEventListener(type); });
    return out;
}

}  // namespace rt

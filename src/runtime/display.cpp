#include "runtime/display.h"

#include <algorithm>
#include <set>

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

DisplayObject::~DisplayObject() = default;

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

Rect DisplayObject::stageBounds() const {
    const Matrix m = concatenatedMatrix();
    const Point corners[4] = {
        m.apply({bounds.x, bounds.y}),
        m.apply({bounds.x + bounds.width, bounds.y}),
        m.apply({bounds.x, bounds.y + bounds.height}),
        m.apply({bounds.x + bounds.width, bounds.y + bounds.height}),
    };
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    // Hold the whole chain: a handler may take any of these objects off the tree.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    chain.push_back(shared_from_this());
    if (event.bubbles())
        for (Container* p = parent_; p; p = p->parent_) chain.push_back(p->shared_from_this());
    for (auto& o : chain) {
        event.currentTarget_ = o.get();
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
    auto keep = child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (!wasOnStage && keep->onStage()) {
        Event added(events::AddedToStage);
        keep->dispatchEvent(added);
    }
}

void Container::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

bool Container::contains(const DisplayObject& other) const {
    for (const DisplayObject* o = &other; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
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
        at = dynamic_cast<Container*>(o);
        if (!at) return nullptr;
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
    if (timeline_) {
        playing_ = timeline_->autoplay;
        buildFrame(1);
    }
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

int MovieClip::frameOfLabel(std::string_view label) const {
    if (!timeline_) return 0;
    for (const auto& [frame, l] : timeline_->labels)
        if (l == label) return frame;
    return 0;
}

std::string MovieClip::frameCaption() const {
    if (!timeline_) return {};
    auto it = timeline_->captions.find(current_);
    return it == timeline_->captions.end() ? std::string() : it->second;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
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
    playing_ = true;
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
    playing_ = false;
    if (current_ < totalFrames()) show(current_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (current_ > 1) show(current_ - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

void MovieClip::tick() {
    if (scriptPending_) {
        scriptPending_ = false;
        runScript(current_);
        return;
    }
    if (!playing_) return;
    const int next = current_ < totalFrames() ? current_ + 1 : 1;
    if (next == current_) return;
    buildFrame(next);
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
    scriptPending_ = false;
    buildFrame(frame);
    runScript(frame);
}

void MovieClip::buildFrame(int frame) {
    current_ = frame;
    if (!timeline_) return;
    // Drop authored instances whose span does not cover the new frame.
    std::vector<std::shared_ptr<DisplayObject>> dropped;
    for (auto it = children_.begin(); it != children_.end();) {
        const InstanceDef* d = (*it)->def_;
        if (d && (*it)->parent_ == this && (frame < d->from || frame > d->to)) {
            (*it)->parent_ = nullptr;
            dropped.push_back(*it);
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
    // Build those that start here or were absent, in authored order below code-made children.
    for (const auto& d : timeline_->children) {
        if (frame < d.from || frame > d.to) continue;
        bool live = false;
        size_t at = 0;
        for (size_t i = 0; i < children_.size(); ++i) {
            const InstanceDef* cd = children_[i]->def_;
            if (cd == &d) {
                live = true;
                break;
            }
            if (cd && cd->index < d.index && children_[i]->def_) at = i + 1;
        }
        if (!live) insertChild(instantiate(d), at);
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

using Masks = std::set<const DisplayObject*>;

void collectMasks(const DisplayObject& o, Masks& out) {
    if (o.mask) out.insert(o.mask.get());
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& k : c->children()) collectMasks(*k, out);
}

// The topmost object of o's subtree drawn under p and, when it lies in o's subtree, who takes
// the touch (null when that is decided further up). Children are drawn over their container's
// own area.
Stage::Hit hit(DisplayObject& o, Point p, const Masks& masks) {
    if (!o.visible || masks.count(&o)) return {};
    if (o.mask && maskAlphaAt(*o.mask, p) <= 0) return {};
    if (auto* c = dynamic_cast<Container*>(&o)) {
        // Neither it nor any child takes a touch: the whole of it lets touches through.
        if (!c->mouseChildren && !c->mouseEnabled && c->kind() != Kind::Stage) return {};
        const auto& kids = c->children();
        for (size_t i = kids.size(); i-- > 0;) {
            Stage::Hit h = hit(*kids[i], p, masks);
            if (!h.under) continue;
            if (!c->mouseChildren) h.target = c;
            else if (!h.target && takesTaps(*c)) h.target = c;
            return h;
        }
    }
    if (o.kind() == Kind::Stage || o.bounds.empty()) return {};
    if (!onlyDrawn(o) && !o.mouseEnabled) return {};
    if (!o.bounds.contains(o.globalToLocal(p))) return {};
    return {&o, takesTaps(o) ? &o : nullptr};
}

void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& k : c->children()) collect(k, out);
}
}  // namespace

Stage::Hit Stage::hitTest(Point p) {
    Masks masks;
    collectMasks(*this, masks);
    Hit h = hit(*this, p, masks);
    if (!h.target) h.target = this;
    return h;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::allObjects() {
    std::vector<std::shared_ptr<DisplayObject>> out;
    collect(shared_from_this(), out);
    return out;
}

}  // namespace rt

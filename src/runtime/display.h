#pragma once
// The display tree: objects, containers, clips with their own timelines, buttons, text fields
// and the stage. Objects are shared so that an object torn off the tree by a handler stays
// alive until the dispatch that is running on it ends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/stage_data.h"

namespace rt {

class Container;
class DisplayObject;
class MovieClip;
class Stage;

std::shared_ptr<DisplayObject> instantiate(const InstanceDef& def);

// The mask of an object: a shared pointer to it that, when set, tells the mask whom it masks,
// so that a touch test knows at once which objects serve as masks. A copy is a plain pointer.
class MaskRef : public std::shared_ptr<DisplayObject> {
public:
    MaskRef() = default;
    explicit MaskRef(DisplayObject& owner) : owner_(&owner) {}
    MaskRef(const MaskRef& other) : std::shared_ptr<DisplayObject>(other) {}
    ~MaskRef();
    MaskRef& operator=(const MaskRef& other) { return *this = static_cast<const std::shared_ptr<DisplayObject>&>(other); }
    MaskRef& operator=(std::shared_ptr<DisplayObject> mask);
    MaskRef& operator=(std::nullptr_t) { return *this = std::shared_ptr<DisplayObject>(); }
    void reset() { *this = nullptr; }
    void swap(MaskRef&) = delete;

private:
    DisplayObject* owner_ = nullptr;
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Kind kind = Kind::Shape) : kind_(kind) {}
    ~DisplayObject() override;

    Kind kind() const { return kind_; }
    // Whether this is a Container (any container, clip or stage) or a MovieClip.
    bool isContainer() const { return isContainer_; }
    bool isClip() const { return isClip_; }
    const std::string& name() const { return name_; }
    void setName(std::string n);

    // Position of the registration point in the parent, rotation in degrees (kept as written),
    // scale, opacity.
    Placed<double> x = 0;
    Placed<double> y = 0;
    Placed<double> rotation = 0;
    Placed<double> scaleX = 1;
    Placed<double> scaleY = 1;
    double alpha = 1;
    bool visible = true;
    // Whether this object itself takes pointer events (its children are governed by
    // mouseChildren of containers). One that does not lets a touch through to what lies under
    // it. Shapes and pictures never take a touch themselves: they cover what lies under them
    // and hand the touch to their nearest ancestor that takes it, whatever this flag says.
    bool mouseEnabled = true;
    // Local bounds around the registration point.
    Placed<Rect> bounds;
    // What the window shows for this object, for people.
    std::string caption;
    // The picture the window draws for it (assets/art/NAME.svg), its instance's or set by code;
    // headless never reads it.
    std::string picture;
    // What it shows now: a clip's current frame's picture, else its own; empty for none.
    const std::string& shownPicture() const;
    // An object whose alpha masks this one (erase-to-reveal); not drawn itself.
    MaskRef mask{*this};

    Container* parent() const { return parent_; }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // Visible itself and every ancestor up to the stage.
    bool visibleOnStage() const;
    // The authored instance this object was built from, or null for objects made by code.
    const InstanceDef* def() const { return def_; }

    Matrix localMatrix() const {
        // Unturned: what compose gives, without its trigonometry.
        if (rotation == 0) return {scaleX, 0.0 * scaleX, -0.0 * scaleY, scaleY, x, y};
        return Matrix::compose(x, y, rotation, scaleX, scaleY);
    }
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }
    // The stage-space box around this object's own bounds.
    Rect stageBounds() const;
    double width() const { return bounds->width * scaleX; }
    double height() const { return bounds->height * scaleY; }

    // Dispatches to this object, then, for bubbling events, to each parent up to the stage.
    void dispatchEvent(Event& event) override;
    // The dotted path from the stage's child below, for messages ("valikud.klose").
    std::string path() const;

    // Whether an object on this stage has this one as its mask.
    bool masksOn(const Stage& stage) const { return masking_ && maskedOn(stage); }

protected:
    friend class Container;
    friend class MovieClip;
    friend class MaskRef;
    friend class Stage;
    friend std::shared_ptr<DisplayObject> instantiate(const InstanceDef& def);
    friend struct TouchTest;
    void listeningChanged(std::string_view type, bool listening) override;
    bool maskedOn(const Stage& stage) const;
    Kind kind_;
    bool isContainer_ = false;
    bool isClip_ = false;
    bool masking_ = false;  // some object has this one as its mask
    std::uint8_t broadcasts_ = 0;  // the broadcast registries this object is in, by bit
    std::string name_;
    Container* parent_ = nullptr;
    const InstanceDef* def_ = nullptr;
    std::vector<const DisplayObject*> maskedBy_;  // objects whose mask this is
};

class Container : public DisplayObject {
public:
    explicit Container(Kind kind = Kind::Container) : DisplayObject(kind) { isContainer_ = true; }
    ~Container() override;

    // Whether children may be the target of pointer events.
    bool mouseChildren = true;

    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, size_t index);
    void removeChild(DisplayObject& child);
    bool contains(const DisplayObject& other) const;
    size_t numChildren() const { return children_.size(); }
    DisplayObject& getChildAt(size_t i) const { return *children_.at(i); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    DisplayObject* getChildByName(std::string_view name) const;

    // The object at a dotted path below this one, or null.
    DisplayObject* find(std::string_view path) const;
    // The object at a dotted path, of the wanted type. When it is absent (not on the current
    // frame) or of another kind, the miss is logged and a detached stand-in is returned, so
    // that using it is a harmless no-op.
    template <class T = DisplayObject>
    T& get(std::string_view path) const {
        if (auto* o = find(path))
            if (auto* t = dynamic_cast<T*>(o)) return *t;
        return missing<T>(path);
    }
    MovieClip& clip(std::string_view path) const;

protected:
    friend class DisplayObject;
    template <class T>
    T& missing(std::string_view path) const {
        auto stand = std::make_shared<T>();
        T& ref = *stand;
        noteMissing(path, std::move(stand));
        return ref;
    }
    void noteMissing(std::string_view path, std::shared_ptr<DisplayObject> standIn) const;
    void insertChild(std::shared_ptr<DisplayObject> child, size_t index);
    // Keep byName_ as children come (before they join children_), go and are renamed.
    void named(DisplayObject& child);
    void unnamed(DisplayObject& child);
    // Starts byName_ once there are enough children for a search to cost.
    void grown();
    std::vector<std::shared_ptr<DisplayObject>> children_;
    // Where the children stand, for the touch test of a container of many (display.cpp).
    friend struct TouchTest;
    struct TouchIndex;
    struct DropTouchIndex {
        void operator()(TouchIndex* index) const;
    };
    std::unique_ptr<TouchIndex, DropTouchIndex> touchIndex_;
    // The children by name (a view of each child's own name), kept from the 33rd child on.
    std::unordered_multimap<std::string_view, DisplayObject*> byName_;
    bool byNameKept_ = false;
};

// Builds the display object of an authored instance in its authored state.
std::shared_ptr<DisplayObject> instantiate(const InstanceDef& def);
// Builds an instance of a library symbol (a clip made by class name, such as a sparkle).
std::shared_ptr<MovieClip> instantiateSymbol(std::shared_ptr<const ClipDef> def, std::string name);

class MovieClip : public Container {
public:
    explicit MovieClip(std::shared_ptr<const ClipDef> def = nullptr);
    ~MovieClip() override;

    int currentFrame() const { return current_; }
    int totalFrames() const { return timeline_ ? timeline_->frameCount : 1; }
    // The label of the current frame, or the nearest one before it; empty if none.
    std::string currentLabel() const;
    // The label of exactly the current frame, or empty.
    std::string currentFrameLabel() const;
    int frameOfLabel(std::string_view label) const;
    const ClipDef* timeline() const { return timeline_.get(); }
    std::string frameCaption() const;

    // Moves. A missing label or a frame outside the timeline is logged and does nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    bool isPlaying() const { return playing_; }
    // Whether the object is a clip made to act as a button (hand cursor in the window).
    bool buttonMode = false;

    // The script of a frame runs once each time the frame is shown. An empty function clears it.
    void addFrameScript(int frame, std::function<void()> script);

    // Called by the loop once per displayed frame: runs the script of a frame shown at creation,
    // or advances a playing clip by one frame (wrapping to 1 after the last, or stopping on the
    // last when its timeline does not loop).
    void tick();

private:
    friend std::shared_ptr<MovieClip> instantiateSymbol(std::shared_ptr<const ClipDef>, std::string);
    void show(int frame);
    void buildFrame(int frame);
    void runScript(int frame);
    void setPlaying(bool playing);
    void setScriptPending(bool pending);
    // Files the clip among those the next frame must tick (playing or with a script due).
    void noteDue();
    bool due_ = false;

    std::shared_ptr<const ClipDef> timeline_;
    int current_ = 1;
    bool playing_ = false;
    bool scriptPending_ = true;
    int gotoDepth_ = 0;
    std::map<int, std::function<void()>> scripts_;
};

class SimpleButton : public DisplayObject {
public:
    SimpleButton() : DisplayObject(Kind::Button) {}
};

class TextField : public DisplayObject {
public:
    TextField() : DisplayObject(Kind::Text) { mouseEnabled = false; }
    std::string text;
};

// Settings of the stage that the system sets and nothing in the runtime acts on headless.
enum class StageQuality { Low, Medium, High, Best };
enum class StageAlign { Center, TopLeft };
enum class StageScaleMode { NoScale, ShowAll, ExactFit, NoBorder };

class Stage : public Container {
public:
    Stage();
    // The design size: with exact fit the stage keeps it whatever the screen.
    double stageWidth = 800;
    double stageHeight = 480;
    StageQuality quality = StageQuality::High;
    StageAlign align = StageAlign::Center;
    StageScaleMode scaleMode = StageScaleMode::ShowAll;
    bool showDefaultContextMenu = true;
    // The last pointer position.
    double mouseX = 0;
    double mouseY = 0;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    // What a touch at a stage point lands on: the topmost visible object drawn there that does
    // not let touches through (null when none), and who takes the touch: that object or its
    // nearest ancestor that takes touches (the outermost one whose mouseChildren is off, if
    // any), else the stage. Objects that serve as masks are not drawn and so take no part.
    struct Hit {
        DisplayObject* under = nullptr;
        DisplayObject* target = nullptr;
    };
    Hit hitTest(Point p);
    // The object that takes a touch at a stage point; the stage itself when no other does.
    DisplayObject& hitTarget(Point p) { return *hitTest(p).target; }

    // Every object on the stage, back to front, this one first.
    std::vector<std::shared_ptr<DisplayObject>> allObjects();
    // Every clip on the stage, back to front.
    std::vector<std::shared_ptr<MovieClip>> allClips();
    // Whether a clip on the stage plays or has its first script due: else a frame's ticks do
    // nothing.
    bool clipsDue() const;
    // Every object on the stage that listens for the type, back to front. Kept at hand for the
    // broadcast types (enter frame, activate, deactivate); others walk the tree.
    std::vector<std::shared_ptr<DisplayObject>> listening(std::string_view type);

private:
    double frameRate_ = 24;
};

}  // namespace rt

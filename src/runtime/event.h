#pragma once
// Events and listeners. A listener is identified by its key, so adding the same handler twice
// keeps one, and removing one that is absent does nothing. Dispatch walks a snapshot of the
// list, so handlers may add and remove listeners (and tear whole scenes down) while it runs.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class DisplayObject;
class EventDispatcher;

namespace events {
inline constexpr std::string_view MouseDown = "mouseDown";
inline constexpr std::string_view MouseUp = "mouseUp";
inline constexpr std::string_view MouseMove = "mouseMove";
// The pointer left the stage (window) / came back.
inline constexpr std::string_view RollOut = "rollOut";
inline constexpr std::string_view RollOver = "rollOver";
inline constexpr std::string_view EnterFrame = "enterFrame";
inline constexpr std::string_view AddedToStage = "addedToStage";
inline constexpr std::string_view Activate = "activate";
inline constexpr std::string_view Deactivate = "deactivate";
inline constexpr std::string_view KeyDown = "keyDown";
inline constexpr std::string_view Timer = "timer";
inline constexpr std::string_view TimerComplete = "timerComplete";
inline constexpr std::string_view Status = "status";
inline constexpr std::string_view Complete = "complete";
inline constexpr std::string_view IoError = "ioError";
}  // namespace events

// Device key codes as the platform reports them.
namespace keys {
inline constexpr int Back = 16777238;
inline constexpr int Menu = 16777234;
}  // namespace keys

class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    DisplayObject* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Pointer events: the position on the stage, in design points.
    double stageX = 0;
    double stageY = 0;
    // Key events.
    int keyCode = 0;
    // Status events of native extensions and similar: a code and a level text.
    std::string code;
    std::string level;
    // Any one value an event carries (custom events).
    std::any data;

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    bool defaultPrevented_ = false;
    DisplayObject* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

using Handler = std::function<void(Event&)>;

// Who a listener is: a name, and optionally the object that owns the handler.
struct ListenerKey {
    ListenerKey(const char* n, const void* o = nullptr) : name(n), owner(o) {}
    ListenerKey(std::string n, const void* o = nullptr) : name(std::move(n)), owner(o) {}
    std::string name;
    const void* owner = nullptr;
    bool operator==(const ListenerKey&) const = default;
};

struct ListenerKeyHash {
    size_t operator()(const ListenerKey& k) const {
        return std::hash<std::string>()(k.name) ^ (std::hash<const void*>()(k.owner) * 31);
    }
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Adds the listener unless one with the same key is already on this type.
    void addEventListener(std::string_view type, ListenerKey key, Handler handler);
    // Removes exactly that listener; an absent one is ignored.
    void removeEventListener(std::string_view type, const ListenerKey& key);
    bool hasEventListener(std::string_view type) const;
    bool hasListener(std::string_view type, const ListenerKey& key) const;
    size_t listenerCount(std::string_view type) const;
    void removeAllListeners();

    // Runs this object's listeners of the event's type (no propagation).
    virtual void dispatchEvent(Event& event);

protected:
    // Calls the listeners registered here, on a snapshot of the list.
    void deliver(Event& event);
    // Told when a type gains its first listener here (true) or loses its last (false).
    virtual void listeningChanged(std::string_view /*type*/, bool /*listening*/) {}

private:
    // One type's listeners in the order they were added. A dispatch holds the list it started
    // on; a change made while one does goes to a copy, so that dispatch sees none of it.
    struct Listeners {
        struct Entry {
            ListenerKey key;
            std::shared_ptr<Handler> handler;  // null: removed
        };
        Listeners() = default;
        Listeners(const Listeners& other);
        std::vector<Entry> order;
        size_t live = 0;
        // Key -> its entry in order, once the list is long enough for a search to cost.
        std::unique_ptr<std::unordered_map<ListenerKey, size_t, ListenerKeyHash>> at;
        // The entry of a key, or order.size().
        size_t find(const ListenerKey& key) const;
        void add(ListenerKey key, Handler handler);
        void remove(size_t i);
        void reindex();
    };
    struct Slot {
        std::string type;
        std::shared_ptr<Listeners> list;
    };
    Slot* slot(std::string_view type);
    const Slot* slot(std::string_view type) const;
    // The list of a type ready to be changed: unshared.
    static Listeners& writable(Slot& slot);
    std::vector<Slot> byType_;
};

}  // namespace rt

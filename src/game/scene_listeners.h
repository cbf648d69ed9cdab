#pragma once
// The listeners a scene adds, remembered so that the scene's teardown can take every one of them
// off again in one call. Targets are held weakly: a scene object the timeline has already dropped
// is skipped, not kept alive.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"
#include "runtime/event.h"

namespace game {

class SceneListeners {
public:
    SceneListeners() = default;
    SceneListeners(const SceneListeners&) = delete;
    SceneListeners& operator=(const SceneListeners&) = delete;
    ~SceneListeners();

    // Adds the listener to the target and remembers it; adding one that is already there keeps
    // one listener and one record.
    void add(rt::DisplayObject& target, std::string_view type, rt::ListenerKey key, rt::Handler handler);
    // Takes one listener off and forgets it (a frame checker removing itself).
    void remove(rt::DisplayObject& target, std::string_view type, const rt::ListenerKey& key);
    // Takes off every listener whose key names this owner (one mechanism's own teardown).
    void removeOwnedBy(const void* owner);
    // Takes off every listener remembered: the scene teardown.
    void removeAll();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<rt::DisplayObject> target;
        std::string type;
        rt::ListenerKey key;
    };
    static void takeOff(const Entry& e);
    std::vector<Entry> entries_;
};

}  // namespace game

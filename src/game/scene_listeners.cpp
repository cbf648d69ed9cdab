/*
 * Keeps a list of records in step with the listeners on their targets: add and remove change the
 * target first and the list second, while the teardown calls walk the list to reach the targets. A
 * record is identified by target address, type and key together. Destruction runs the full
 * teardown.
 */
#include "game/scene_listeners.h"

#include <algorithm>

#include "runtime/log.h"

namespace game {

SceneListeners::~SceneListeners() { removeAll(); }

void SceneListeners::add(rt::DisplayObject& target, std::string_view type, rt::ListenerKey key,
                         rt::Handler handler) {
    auto weak = target.weak_from_this();
    if (weak.expired()) {
        // Only objects owned by the display tree can be remembered weakly.
        rt::warn("scene listener " + key.name + " on an object that is not shared; not added");
        return;
    }
    target.addEventListener(type, key, std::move(handler));
    // An expired record locks to null, which never equals the address of a live target, so a new
    // object at a reused address still gets its own record.
    const bool known = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.target.lock().get() == &target && e.type == type && e.key == key;
    });
    if (!known) entries_.push_back({std::move(weak), std::string(type), std::move(key)});
}

void SceneListeners::remove(rt::DisplayObject& target, std::string_view type, const rt::ListenerKey& key) {
    target.removeEventListener(type, key);
    std::erase_if(entries_, [&](const Entry& e) {
        return e.target.lock().get() == &target && e.type == type && e.key == key;
    });
}

void SceneListeners::removeOwnedBy(const void* owner) {
    std::vector<Entry> kept;
    for (auto& e : entries_) {
        if (e.key.owner == owner) takeOff(e);
        else kept.push_back(std::move(e));
    }
    entries_ = std::move(kept);
}

void SceneListeners::removeAll() {
    // A handler removed here may be running; the dispatch holds its own copy, so this is safe.
    auto entries = std::move(entries_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before the loop
    // calls out to targets.
    entries_.clear();
    for (const auto& e : entries) takeOff(e);
}

void SceneListeners::takeOff(const Entry& e) {
    if (auto target = e.target.lock()) target->removeEventListener(e.type, e.key);
}

}  // namespace game

#include "runtime/event.h"

#include <algorithm>

namespace rt {

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(std::string_view type, ListenerKey key, Handler handler) {
    if (hasListener(type, key)) return;
    entries_.push_back({std::string(type), std::move(key), std::make_shared<Handler>(std::move(handler))});
}

void EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.type == type && e.key == key; });
    if (it == entries_.end()) return;
    entries_.erase(it);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasListener(std::string_view type, const ListenerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

size_t EventDispatcher::listenerCount(std::string_view type) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

void EventDispatcher::removeAllListeners() { entries_.clear(); }

void EventDispatcher::dispatchEvent(Event& event) {
    event.currentTarget_ = this;
    deliver(event);
}

void EventDispatcher::deliver(Event& event) {
    std::vector<std::shared_ptr<Handler>> snapshot;
    for (const auto& e : entries_)
        if (e.type == event.type()) snapshot.push_back(e.handler);
    for (const auto& h : snapshot) (*h)(event);
}

}  // namespace rt

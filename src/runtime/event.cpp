/*
 * Keeps listeners by event type and calls them in the order they were added. A type has a slot
 * only while it has a live listener, so finding the slot answers whether anyone listens. Adding
 * and removing go through writable, which copies a list that a dispatch still holds, so deliver
 * walks its own list undisturbed. Removal leaves a hole with a null handler, which lookup and
 * delivery pass over until the list is compacted.
 */
#include "runtime/event.h"

#include <algorithm>

namespace rt {
namespace {
// Lists longer than this keep an index of their keys.
constexpr size_t kIndexFrom = 8;
}  // namespace

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::Listeners::Listeners(const Listeners& other) : order(other.order), live(other.live) {
    // The index is duplicated because a unique_ptr cannot be shared; its positions stay valid
    // since order is copied with its holes. The handlers themselves are shared by both copies.
    if (other.at) at = std::make_unique<std::unordered_map<ListenerKey, size_t, ListenerKeyHash>>(*other.at);
}

size_t EventDispatcher::Listeners::find(const ListenerKey& key) const {
    if (at) {
        auto it = at->find(key);
        return it == at->end() ? order.size() : it->second;
    }
    // A removed entry keeps its key, so without the handler test a removed listener would count as
    // present.
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].handler && order[i].key == key) return i;
    return order.size();
}

void EventDispatcher::Listeners::add(ListenerKey key, Handler handler) {
    // The position must be read before push_back, and the key copied before it is moved away.
    if (at) at->emplace(key, order.size());
    order.push_back({std::move(key), std::make_shared<Handler>(std::move(handler))});
    ++live;
    if (!at && live > kIndexFrom) reindex();
}

void EventDispatcher::Listeners::remove(size_t i) {
    order[i].handler.reset();
    if (at) at->erase(order[i].key);
    --live;
    // Drop the holes once they are half the list: removals stay amortised constant.
    if (order.size() >= 2 * live + 2) {
        // With ten entries and six removed, live is 4 and 10 >= 2 * 4 + 2, so the holes go.
        // Positions shift, so an index is rebuilt, or dropped when eight or fewer remain.
        std::erase_if(order, [](const Entry& e) { return !e.handler; });
        if (at) reindex();
    }
}

void EventDispatcher::Listeners::reindex() {
    if (live <= kIndexFrom) {
        at.reset();
        return;
    }
    at = std::make_unique<std::unordered_map<ListenerKey, size_t, ListenerKeyHash>>();
    at->reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].handler) at->emplace(order[i].key, i);
}

EventDispatcher::Slot* EventDispatcher::slot(std::string_view type) {
    for (auto& s : byType_)
        if (s.type == type) return &s;
    return nullptr;
}

const EventDispatcher::Slot* EventDispatcher::slot(std::string_view type) const {
    for (const auto& s : byType_)
        if (s.type == type) return &s;
    return nullptr;
}

EventDispatcher::Listeners& EventDispatcher::writable(Slot& slot) {
    if (slot.list.use_count() > 1) slot.list = std::make_shared<Listeners>(*slot.list);  // a dispatch holds it
    return *slot.list;
}

void EventDispatcher::addEventListener(std::string_view type, ListenerKey key, Handler handler) {
    Slot* s = slot(type);
    if (s && s->list->find(key) != s->list->order.size()) return;
    if (!s) s = &byType_.emplace_back(Slot{std::string(type), std::make_shared<Listeners>()});
    writable(*s).add(std::move(key), std::move(handler));
    if (s->list->live == 1) listeningChanged(type, true);
}

void EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key) {
    Slot* s = slot(type);
    if (!s) return;
    const size_t i = s->list->find(key);
    if (i == s->list->order.size()) return;
    if (s->list->live == 1) {
        // The last listener takes its slot with it before listeningChanged runs, so an override
        // already finds the type gone.
        byType_.erase(byType_.begin() + (s - byType_.data()));
        listeningChanged(type, false);
        return;
    }
    writable(*s).remove(i);
}

bool EventDispatcher::hasEventListener(std::string_view type) const { return slot(type) != nullptr; }

bool EventDispatcher::hasListener(std::string_view type, const ListenerKey& key) const {
    const Slot* s = slot(type);
    return s && s->list->find(key) != s->list->order.size();
}

size_t EventDispatcher::listenerCount(std::string_view type) const {
    const Slot* s = slot(type);
    return s ? s->list->live : 0;
}

void EventDispatcher::removeAllListeners() {
    // The slots are moved out first, so an override that adds listeners fills byType_ afresh
    // without disturbing this loop.
    auto gone = std::move(byType_);
    byType_.clear();
    for (const auto& s : gone) listeningChanged(s.type, false);
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.currentTarget_ = this;
    deliver(event);
}

void EventDispatcher::deliver(Event& event) {
    const Slot* s = slot(event.type());
    if (!s) return;
    // Holding the list is the snapshot: it outlives this dispatcher if a handler drops it.
    const std::shared_ptr<Listeners> snapshot = s->list;
    for (const auto& e : snapshot->order)
        if (e.handler) (*e.handler)(event);
}

}  // namespace rt

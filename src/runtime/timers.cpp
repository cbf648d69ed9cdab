/*
 * Keeps callbacks in a map ordered by due time and then by id, with a second map from id to due
 * time so that a timer can be found by its id alone; an entry joins and leaves both together.
 * Timer builds repetition on one-shot timeouts of the runtime, arming a new one at each tick.
 */
#include "runtime/timers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/runtime.h"

namespace rt {

TimerId TimerQueue::schedule(std::int64_t nowUs, double delayMs, std::function<void()> fn) {
    if (!(delayMs > 0)) delayMs = 0;  // also NaN
    // Keeps the product below at 1e15 microseconds or less, well inside 64 bits; 1.5 ms becomes
    // 1500.
    delayMs = std::min(delayMs, 1e12);
    const std::int64_t due = nowUs + static_cast<std::int64_t>(std::llround(delayMs * 1000.0));
    const TimerId id = next_++;
    queue_.emplace(Key{due, id}, std::move(fn));
    byId_[id] = due;
    return id;
}

void TimerQueue::cancel(TimerId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    queue_.erase(Key{it->second, id});
    byId_.erase(it);
}

void TimerQueue::run(std::int64_t nowUs) {
    const TimerId limit = next_;  // timers scheduled from here on wait for the next run
    std::vector<TimerId> due;
    for (const auto& [key, fn] : queue_) {
        if (key.due > nowUs) break;
        if (key.id < limit) due.push_back(key.id);
    }
    // The ids were gathered first because a callback may schedule or cancel, changing the queue.
    for (TimerId id : due) {
        auto it = byId_.find(id);
        if (it == byId_.end()) continue;  // cancelled by an earlier timer of this run
        // Out of both maps before it runs, so a callback that cancels its own id changes nothing.
        auto node = queue_.extract(Key{it->second, id});
        byId_.erase(it);
        node.mapped()();
    }
}

std::optional<std::int64_t> TimerQueue::nextDueAfter(std::int64_t afterUs) const {
    auto it = queue_.lower_bound(Key{afterUs + 1, 0});
    if (it == queue_.end()) return std::nullopt;
    return it->first.due;
}

void TimerQueue::clear() {
    queue_.clear();
    byId_.clear();
}

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (!running()) arm();
}

void Timer::stop() {
    if (id_ && Runtime::exists()) Runtime::current().clearTimeout(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::arm() {
    id_ = Runtime::current().setTimeout(delay_, [this] {
        id_ = 0;
        ++count_;
        const bool last = repeat_ > 0 && count_ >= repeat_;
        // Armed before the event goes out, so that a listener calling stop() cancels the next
        // tick.
        if (!last) arm();
        Event tick(events::Timer);
        dispatchEvent(tick);
        if (last) {
            Event done(events::TimerComplete);
            dispatchEvent(done);
        }
    });
}

}  // namespace rt

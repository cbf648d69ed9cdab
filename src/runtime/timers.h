#pragma once
// One-shot and repeating timers on the loop's thread. A timer runs at its due time, between frames
// too (the loop asks for the next due time), but never inside the call that scheduled it: one due
// at once runs the next time timers run, at a frame or at a later timer's time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/event.h"

namespace rt {

using TimerId = std::uint64_t;

class TimerQueue {
public:
    // Runs fn once, delayMs milliseconds from nowUs (never sooner than the next run()).
    TimerId schedule(std::int64_t nowUs, double delayMs, std::function<void()> fn);
    void cancel(TimerId id);
    bool pending(TimerId id) const { return byId_.count(id) != 0; }
    // Runs every timer due at or before nowUs that was scheduled before this call, in order of
    // due time, then of scheduling.
    void run(std::int64_t nowUs);
    // The earliest due time later than afterUs, if any timer falls due after it.
    std::optional<std::int64_t> nextDueAfter(std::int64_t afterUs) const;
    size_t size() const { return byId_.size(); }
    void clear();

private:
    struct Key {
        std::int64_t due;
        TimerId id;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    std::map<Key, std::function<void()>> queue_;
    std::map<TimerId, std::int64_t> byId_;
    TimerId next_ = 1;
};

// A repeating timer in the manner of the display runtime: a delay, a repeat count (0 repeats
// for ever), start/stop/reset, and a "timer" event on each tick.
class Timer : public EventDispatcher {
public:
    Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;
    void start();
    void stop();
    void reset();
    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }

private:
    void arm();
    double delay_;
    int repeat_;
    int count_ = 0;
    TimerId id_ = 0;
};

}  // namespace rt

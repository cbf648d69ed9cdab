#pragma once
// The application-wide event bus. Listeners of a name run at once, in the order they were added,
// before the dispatch returns.
#include "runtime/event.h"

namespace fw {

class Dispatcher {
  public:
    static inline rt::EventDispatcher eventDispatcher;

    // Drops every listener, so that a fresh application starts with an empty bus.
    static void reset() { eventDispatcher.removeAllListeners(); }
};

}  // namespace fw

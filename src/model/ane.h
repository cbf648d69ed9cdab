#pragma once
// The base of the framework's native-service wrappers: an event source that remembers whether it
// has been initialised.
#include "runtime/event.h"

namespace fw {

class IAne {
public:
    virtual ~IAne() = default;
    virtual void initialize() = 0;
    virtual void dispose() = 0;
};

class Ane : public rt::EventDispatcher, public IAne {
public:
    void initialize() override { isInitialized = true; }
    void dispose() override {}

    bool isInitialized = false;
};

}  // namespace fw

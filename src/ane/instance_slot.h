#pragma once
// Where a wrapper keeps its one instance: with the running runtime, so that every run (and
// every test) starts with fresh wrappers and none outlives the device it talks to.
#include <memory>

#include "runtime/runtime.h"

namespace ane {

template <class T>
struct InstanceSlot {
    std::shared_ptr<T> instance;
};

template <class T>
std::shared_ptr<T>& instanceSlot() {
    return rt::Runtime::current().service<InstanceSlot<T>>().instance;
}

// The run's instance of T, made on first use by make (a function with access to T's
// constructor).
template <class T, class Make>
std::shared_ptr<T> runInstance(Make make) {
    auto& slot = instanceSlot<T>();
    if (!slot) slot.reset(make());
    return slot;
}

// Empties T's slot if it still holds self, so the next use makes a fresh instance.
template <class T>
void forgetRunInstance(const T* self) {
    auto& slot = instanceSlot<T>();
    if (slot.get() == self) slot.reset();
}

}  // namespace ane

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

}  // namespace ane

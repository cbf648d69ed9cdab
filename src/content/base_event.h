#pragma once
// An event with one read-only value of any kind.
#include <any>
#include <string_view>

#include "runtime/event.h"

namespace fw {

class BaseEvent : public rt::Event {
public:
    explicit BaseEvent(std::string_view type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles), cancelable_(cancelable) {
        this->data = std::move(data);
    }

    bool cancelable() const { return cancelable_; }

private:
    bool cancelable_;
};

}  // namespace fw

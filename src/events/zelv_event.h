#pragma once
// The framework's event: a name, one value of any kind, and the usual bubbling and cancelling
// flags. Its names are the framework-wide notifications of the application bus.
#include <any>
#include <string_view>

#include "runtime/event.h"

namespace fw {

class ZelvEvent : public rt::Event {
  public:
    // Every set of the manifest-loaded flag; the value is the new flag.
    static constexpr std::string_view LOAD_MANIFEST_AD_OK = "LOAD_MANIFEST_AD_OK";
    // The share reward was given; no value.
    static constexpr std::string_view SHARE_COMPLETE = "SHARE_COMPLETE";

    explicit ZelvEvent(std::string_view name, std::any params = {}, bool bubbles = false,
                       bool cancelable = false)
        : rt::Event(name, bubbles), params(std::move(params)), cancelable_(cancelable) {}

    bool cancelable() const { return cancelable_; }

    std::any params;

  private:
    bool cancelable_;
};

}  // namespace fw

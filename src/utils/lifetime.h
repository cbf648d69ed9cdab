#pragma once
// Guards callbacks that the runtime runs later (timers, web replies, delayed calls) against an
// owner that has gone by then: a guarded callback of a destroyed owner does nothing. Owners hold
// one Lifetime as a member; it cannot be copied, so a copy of the owner never shares it.
#include <memory>
#include <utility>

namespace fw {

class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Fn>
    auto guard(Fn fn) const {
        return [alive = std::weak_ptr<const int>(token_), fn = std::move(fn)](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace fw

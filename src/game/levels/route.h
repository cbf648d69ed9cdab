#pragma once
// Where a scene handler moves the timeline: to a label, or to the next or the previous frame
// (which stay within the level), and the routes of a handler whose target depends on the level's
// flags: the first route whose condition holds is taken.
#include <initializer_list>
#include <string>

namespace game {

class Target {
public:
    enum class Kind { Label, Next, Previous };

    Target(const char* label) : kind_(Kind::Label), label_(label) {}
    Target(std::string label) : kind_(Kind::Label), label_(std::move(label)) {}
    static Target next() { return Target(Kind::Next); }
    static Target previous() { return Target(Kind::Previous); }

    Kind kind() const { return kind_; }
    const std::string& label() const { return label_; }

private:
    explicit Target(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::string label_;
};

// One branch of a navigation handler: its condition on the level's flags and slots, and its
// target. A route without a condition always holds.
struct Route {
    Route(const char* to) : to(to) {}
    Route(std::string to) : to(std::move(to)) {}
    Route(Target to) : to(std::move(to)) {}
    Route(bool when, Target to) : when(when), to(std::move(to)) {}

    bool when = true;
    Target to;
};
using Routes = std::initializer_list<Route>;

}  // namespace game

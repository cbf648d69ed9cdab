#pragma once
// Every game member that people and play scripts look at, under the name the code gives it
// (`LV1kaalud`, `numberOfButtons`, `FXOn`). The field listing of `dump` and the play-script probe
// read members only through here, so a member is listed where it is declared and nowhere else.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/json.h"

namespace game {

class MemberRegistry {
public:
    MemberRegistry() = default;
    MemberRegistry(const MemberRegistry&) = delete;
    MemberRegistry& operator=(const MemberRegistry&) = delete;

    // A plain field, read where it lives: it must outlive the registry. A second member of the
    // same name is refused with a warning, so one name always means one member.
    void add(std::string name, const bool& field);
    void add(std::string name, const int& field);
    void add(std::string name, const double& field);
    void add(std::string name, const std::string& field);
    // A member that is not a plain value (a channel, a hook), shown as what read() gives.
    void addComputed(std::string name, std::function<rt::Json()> read);

    // The member's current value; none for a name that is not registered.
    std::optional<rt::Json> value(std::string_view name) const;
    // The field listing: every member by name with its current value.
    std::map<std::string, rt::Json> propertyList() const;
    // The names in the order they were registered.
    std::vector<std::string> names() const;
    size_t size() const { return entries_.size(); }

private:
    using Reader = std::variant<const bool*, const int*, const double*, const std::string*, std::function<rt::Json()>>;
    void insert(std::string name, Reader reader);
    static rt::Json read(const Reader& reader);

    std::vector<std::pair<std::string, Reader>> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace game

// Registers a member under its own name, so the name is written once: GAME_MEMBER(r, LV1kaalud).
#define GAME_MEMBER(registry, member) (registry).add(#member, member)

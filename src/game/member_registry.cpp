/*
 * Maps names to readers, each a pointer to a live field or a function, and turns them into JSON
 * only when asked. entries_ keeps registration order, while index_ holds each name's position in
 * it. Both grow only in insert, which keeps them in step.
 */
#include "game/member_registry.h"

#include "runtime/log.h"

namespace game {

void MemberRegistry::add(std::string name, const bool& field) {
    insert(std::move(name), &field);
}
void MemberRegistry::add(std::string name, const int& field) {
    insert(std::move(name), &field);
}
void MemberRegistry::add(std::string name, const double& field) {
    insert(std::move(name), &field);
}
void MemberRegistry::add(std::string name, const std::string& field) {
    insert(std::move(name), &field);
}
void MemberRegistry::addComputed(std::string name, std::function<rt::Json()> read) {
    insert(std::move(name), std::move(read));
}

void MemberRegistry::insert(std::string name, Reader reader) {
    if (index_.count(name)) {
        rt::warn("game member '" + name + "' registered twice; the second is ignored");
        return;
    }
    // The size before the append is the new entry's position. The name is copied here first, since
    // the next line moves it away.
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(reader));
}

rt::Json MemberRegistry::read(const Reader& reader) {
    return std::visit(
        [](const auto& r) -> rt::Json {
            // The choice is made at compile time because a std::function cannot be dereferenced
            // and a field pointer cannot be called.
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::function<rt::Json()>>)
                return r();
            else
                return *r;
        },
        reader);
}

std::optional<rt::Json> MemberRegistry::value(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return read(entries_[it->second].second);
}

std::map<std::string, rt::Json> MemberRegistry::propertyList() const {
    std::map<std::string, rt::Json> list;
    // The map sorts the listing by name, unlike names().
    for (const auto& [name, reader] : entries_) list.emplace(name, read(reader));
    return list;
}

std::vector<std::string> MemberRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace game

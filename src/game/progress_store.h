#pragma once
// How far the player has got, the one game value kept across runs: the unlock count in the
// progress store. Levels 1 to count - 1 are unlocked; entering a level for the first time raises
// the count by its unlock check.
#include <array>
#include <string_view>

#include "runtime/json.h"

namespace rt {
class SaveStore;
class SaveStores;
}  // namespace rt

namespace game {

class MemberRegistry;

class ProgressStore {
public:
    static constexpr std::string_view soName = "Halvik-4_wox_so_1232";
    static constexpr std::string_view kKey = "levelsUnlocked";
    // The unlock count from which the store and rate buttons show on simplified-Chinese devices.
    static constexpr unsigned tl = 3;
    static constexpr int kFirstCount = 2;
    static constexpr int kLastCount = 13;
    static constexpr int kLevels = 12;

    rt::SaveStore* myLocalData = nullptr;
    int numberOfButtons = 0;
    // kontrollerCH1 .. kontrollerCH12: level n's unlock threshold, n + 1 after start-up.
    std::array<int, kLevels> kontrollerCH{};

    int& kontrollerCHof(int level) { return kontrollerCH.at(static_cast<size_t>(level - 1)); }

    // Opens the store, flushes it as read, gives a missing count 2 (written with the next
    // flush) and takes the count into memory.
    void open(rt::SaveStores& stores);
    // kontrolliCH1 .. kontrolliCH12: run first by level n's install.
    void kontrolliCH(int level);
    // Raises a count of 11 to 12 at start-up.
    void updateLocked();
    // Whether the progress store holds a count below `tl` (or none): the main menu hides its
    // store and rate buttons on simplified-Chinese devices while it does.
    static bool isTesting();

    // The count as the game uses it from a stored value.
    static int countFrom(const rt::Json* stored);

    void registerMembers(MemberRegistry& registry);

private:
    void store(int count);
};

}  // namespace game

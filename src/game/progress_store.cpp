/*
 * Keeps the unlock count in memory and in the save store. open reads it through countFrom, and
 * later changes go through store, which writes both. kontrolliCH and updateLocked compare the
 * count with the level thresholds, so open and the threshold set-up must come first.
 */
#include "game/progress_store.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/member_registry.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace game {

int ProgressStore::countFrom(const rt::Json* stored) {
    if (!stored || !stored->is_number()) return kFirstCount;
    // The game writes only counts from 2 to 13; any other stored number is read as the nearest of
    // them, so that Play starts an existing level and the level select enables no more than its
    // twelve buttons.
    const double n = std::trunc(stored->get<double>());
    // Clamped as a double, so a huge number cannot overflow the int: 4.9 gives 4, 0 gives 2 and 40
    // gives 13.
    return static_cast<int>(std::clamp(n, double(kFirstCount), double(kLastCount)));
}

void ProgressStore::open(rt::SaveStores& stores) {
    myLocalData = &stores.open(std::string(soName));
    myLocalData->flush();
    const std::string key(kKey);
    if (!myLocalData->has(key)) myLocalData->set(key, kFirstCount);
    // A stored value out of range is corrected only in memory here; the store keeps it until the
    // next store call.
    numberOfButtons = countFrom(myLocalData->get(key));
}

void ProgressStore::store(int count) {
    numberOfButtons = count;
    if (!myLocalData) return;
    myLocalData->set(std::string(kKey), count);
    myLocalData->flush();
}

void ProgressStore::kontrolliCH(int level) {
    // With level 4's threshold at 5, a count of 4 becomes 5, and entering the level again changes
    // nothing. The count rises by one at a time, whatever the level.
    if (numberOfButtons < kontrollerCHof(level)) store(numberOfButtons + 1);
}

void ProgressStore::updateLocked() {
    if (numberOfButtons == kontrollerCHof(10)) store(12);
}

bool ProgressStore::isTesting() {
    const auto& data = rt::Runtime::current().stores().open(std::string(soName));
    const rt::Json* v = data.get(std::string(kKey));
    if (v && v->is_number() && v->get<double>() != 0 && countFrom(v) >= static_cast<int>(tl)) {
        rt::traceLine("levelsUnlocked " + std::to_string(countFrom(v)));
        return false;
    }
    return true;
}

void ProgressStore::registerMembers(MemberRegistry& r) {
    // soName and tl are computed members because add has no overload for a string_view or an
    // unsigned.
    r.addComputed("soName", [] { return rt::Json(std::string(soName)); });
    r.addComputed("tl", [] { return rt::Json(tl); });
    GAME_MEMBER(r, numberOfButtons);
    for (int n = 1; n <= kLevels; ++n) r.add("kontrollerCH" + std::to_string(n), kontrollerCHof(n));
    r.addComputed("myLocalData", [this]() -> rt::Json {
        if (!myLocalData) return nullptr;
        return myLocalData->name();
    });
}

}  // namespace game

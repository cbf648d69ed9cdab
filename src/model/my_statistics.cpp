/*
 * Keeps each counter or flag twice: in a field for quick reading and in the shared object for
 * later runs. load() fills the fields at start-up, and each setter changes the field and passes
 * the value to store(). The key text in initialize() must match the one in the setter, or a saved
 * value would not be found again.
 */
#include "model/my_statistics.h"

#include <string>

#include "model/lib_consts.h"
#include "utils/log.h"
#include "utils/shared_object_util.h"
#include "utils/value_conversion.h"

namespace fw {
namespace {

void store(const char* key, const rt::Json& value) {
    SharedObjectUtil::setProperty(LibConsts.SHARED_OBJECT_NAME, key, value);
}

// Takes the stored value when there is one that converts; otherwise writes the default.
template <class T>
void load(const rt::Json& data, const char* key, T& field) {
    const auto it = data.find(key);
    if (it != data.end()) {
        std::optional<T> v;
        // Every type but bool goes through toInteger, so a text or fractional field would need a
        // branch of its own here.
        if constexpr (std::is_same_v<T, bool>)
            v = toBoolean(*it);
        else
            v = toInteger(*it);
        if (v) {
            field = *v;
            return;
        }
    }
    // Reached both for a missing key and for a value that does not convert, which is overwritten.
    // It writes what the field holds at that moment: on a fresh object without "levels", that is
    // 1.
    store(key, field);
}

}  // namespace

void MyStatistics::initialize() {
    // A copy: the writes below change the store's data.
    const rt::Json data = SharedObjectUtil::getSharedObjectData(LibConsts.SHARED_OBJECT_NAME);
    load(data, "hands", hands_);
    load(data, "isRated", isRated_);
    load(data, "isAlreadyClickRatePromt", isAlreadyClickRatePromt_);
    load(data, "isAlreadyTrySequel", isAlreadyTrySequel_);
    load(data, "isGetRewardByRate", isGetRewardByRate_);
    load(data, "levels", levels_);
    // The keys of these last two differ from their field names; changing them would leave behind
    // the values players have already saved.
    load(data, "game_cur_level", curLevel_);
    load(data, "game_cur_hints", hints_);
}

void MyStatistics::setHands(int value) {
    hands_ = value;
    store("hands", value);
}

void MyStatistics::setIsRated(bool value) {
    isRated_ = value;
    store("isRated", value);
}

void MyStatistics::setIsAlreadyClickRatePromt(bool value) {
    isAlreadyClickRatePromt_ = value;
    store("isAlreadyClickRatePromt", value);
}

void MyStatistics::setIsAlreadyTrySequel(bool value) {
    isAlreadyTrySequel_ = value;
    store("isAlreadyTrySequel", value);
}

void MyStatistics::setIsGetRewardByRate(bool value) {
    isGetRewardByRate_ = value;
    store("isGetRewardByRate", value);
}

void MyStatistics::setLevels(int value) {
    levels_ = value;
    Log::traced("MyStatistics levels", value);
    store("levels", value);
}

void MyStatistics::setCurLevel(int value) {
    curLevel_ = value;
    store("game_cur_level", value);
}

void MyStatistics::setHints(int value) {
    hints_ = value;
    store("game_cur_hints", value);
}

}  // namespace fw

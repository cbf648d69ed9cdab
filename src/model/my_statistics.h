#pragma once
// The framework's saved counters and flags, one property per key of the framework save store
// (named by SHARED_OBJECT_NAME). initialize() loads them, writing the default of every key the
// store lacks; every later change is written and flushed at once, one key per flush.
#include <cstdint>

namespace fw {

class MyStatistics {
  public:
    void initialize();

    int hands() const { return hands_; }
    void setHands(int value);
    bool isRated() const { return isRated_; }
    void setIsRated(bool value);
    bool isAlreadyClickRatePromt() const { return isAlreadyClickRatePromt_; }
    void setIsAlreadyClickRatePromt(bool value);
    bool isAlreadyTrySequel() const { return isAlreadyTrySequel_; }
    void setIsAlreadyTrySequel(bool value);
    bool isGetRewardByRate() const { return isGetRewardByRate_; }
    void setIsGetRewardByRate(bool value);
    int levels() const { return levels_; }
    void setLevels(int value);
    int curLevel() const { return curLevel_; }
    void setCurLevel(int value);
    int hints() const { return hints_; }
    void setHints(int value);

  private:
    int hands_ = 1;
    bool isRated_ = false;
    bool isAlreadyClickRatePromt_ = false;
    bool isAlreadyTrySequel_ = false;
    bool isGetRewardByRate_ = false;
    int levels_ = 1;
    int curLevel_ = 0;
    int hints_ = -999;
};

}  // namespace fw

#pragma once
// The run's hint counter. It starts at 0 in every run (it is not loaded) and mirrors every change
// into the saved counters, which store it under "game_cur_hints".
namespace fw {

class PhisicConstants {
  public:
    static int hints() { return hints_; }
    static void setHints(int value);

    static void reset() { hints_ = 0; }

  private:
    static inline int hints_ = 0;
};

}  // namespace fw

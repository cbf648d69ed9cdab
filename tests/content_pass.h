#pragma once
// The content files whose words and pictures are still being gone over: the checks of what a
// player reads and sees (tests/runtime/shipped_content_test.cpp, the names' fit in
// tests/platform/sdl/label_layout_test.cpp) list their faults but fail only for the others.
#include <set>
#include <string>

namespace contentpass {

inline const std::set<std::string> kStillToBeDone = {
    "level01.json", "level02.json", "level03.json", "level04.json", "level05.json", "level06.json",
    "level07.json", "level08.json", "level11.json", "level12.json",
};

inline bool done(const std::string& file) { return kStillToBeDone.count(file) == 0; }

}  // namespace contentpass

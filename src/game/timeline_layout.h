#pragma once
// Where everything stands on the game timeline: frame 1 starts the game, 2 is the main menu, 3 the
// level select, then each level's stretch of scenes (scene k of a level is its first frame + k - 1)
// with the end screen between levels 10 and 11. Frames 45 and 215 have no script.
#include <array>

namespace game {

struct LevelFrames {
    int first;   // the frame labelled "lefkalv" and the level's number
    int scenes;  // how many frames the level spans
    int last() const { return first + scenes - 1; }
};

inline constexpr int kFrameCount = 267;
inline constexpr int kStartUpFrame = 1;
inline constexpr int kMainMenuFrame = 2;
inline constexpr int kLevelSelectFrame = 3;
inline constexpr int kEndScreenFrame = 214;
inline constexpr std::array<int, 2> kScriptlessFrames = {45, 215};

inline constexpr std::array<LevelFrames, 12> kLevelFrames = {{
    {4, 15},
    {19, 20},
    {39, 17},
    {56, 18},
    {74, 20},
    {94, 28},
    {122, 20},
    {142, 22},
    {164, 21},
    {185, 29},
    {216, 29},
    {245, 23},
}};

inline constexpr const LevelFrames& framesOfLevel(int level) {
    return kLevelFrames[static_cast<size_t>(level - 1)];
}

}  // namespace game

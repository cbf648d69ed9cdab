#pragma once
// A clip of one scene whose frame records progress that must outlive the visit: the scene's
// set-up moves the clip to the saved frame before any tap can reach it, and the scene's teardown,
// which every way out of the scene runs, keeps the frame shown. The saved frame is a level flag,
// so the level install starts it at 1 again; nothing saves it to the progress store.
#include <string>

#include "runtime/display.h"

namespace game {

class SavedClipFrame {
public:
    SavedClipFrame(std::string clip, double& saved) : clip_(std::move(clip)), saved_(saved) {}

    // Scene set-up: the clip to the saved frame.
    void show(rt::Container& timeline) const { timeline.get<rt::MovieClip>(clip_).gotoAndStop(static_cast<int>(saved_)); }
    // Scene teardown: the frame shown becomes the saved frame.
    void keep(rt::Container& timeline) const { saved_ = timeline.get<rt::MovieClip>(clip_).currentFrame(); }

private:
    std::string clip_;
    double& saved_;
};

}  // namespace game

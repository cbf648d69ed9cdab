#pragma once
// The rewarded-video button: it appears and hides on the video network's events as the manifest
// says, may open the walkthrough after a finished video, and a click plays a ready video.
#include "runtime/display.h"

namespace fw {

class VideoBtn : public rt::SimpleButton {
public:
    VideoBtn();
    ~VideoBtn() override;

    // False once the network has used up its plays: no later ready video shows the button.
    bool is_visible_able = true;

private:
    void onClick();
    void onCacheReady();
    void onPlayFinished();
    void onFinishAllPlayableTimes();
};

}  // namespace fw

#pragma once
// The hint button: a click opens the walkthrough and the button rests for a second, so a double
// click makes one request. Hidden in a debug build.
#include "runtime/display.h"

namespace fw {

class HintBtn : public rt::SimpleButton {
public:
    HintBtn();

    static constexpr int REST_MS = 1000;

private:
    void onClick();
};

}  // namespace fw

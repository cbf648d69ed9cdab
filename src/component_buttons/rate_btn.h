#pragma once
// The rate button: shown only when the manifest in force at its making allows asking for
// ratings; a click opens the rating page.
#include "runtime/display.h"

namespace fw {

class RateBtn : public rt::SimpleButton {
public:
    RateBtn();
};

}  // namespace fw

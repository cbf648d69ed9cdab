#pragma once
// The share button, a clip whose first frame subscribes it to its own clicks.
#include <memory>

#include "runtime/display.h"

namespace fw {

class ShareBtn : public rt::MovieClip {
public:
    explicit ShareBtn(std::shared_ptr<const rt::ClipDef> def = nullptr);

private:
    void share();
};

}  // namespace fw

#pragma once
// The share sheet, through the device's share extension. The extension exists on Android only;
// elsewhere a share is traced and nothing opens.
#include <memory>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace fw {

class MyShare {
public:
    // One per run.
    static MyShare& getInstance();

    void shareText(const std::string& title, const std::string& text, const std::string& chooserTitle);

private:
    std::shared_ptr<rt::ExtensionContext> context_;
    bool opened_ = false;
};

}  // namespace fw

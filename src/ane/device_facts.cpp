/*
 * Answers the wrappers' platform questions from the framework's device utilities.
 */
#include "ane/device_facts.h"

#include "utils/device_util.h"
#include "utils/mobile.h"

namespace ane::device {

bool manufacturerIsMobile() {
    return fw::Mobile::isIOS() || fw::Mobile::isAndroid();
}
bool manufacturerIsIos() {
    return fw::Mobile::isIOS();
}

std::string osText() {
    std::string text;
    for (const auto& word : fw::DeviceUtil::osWords()) {
        // Puts a space between words only, so none leads the text.
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace ane::device

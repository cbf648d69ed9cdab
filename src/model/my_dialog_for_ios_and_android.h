#pragma once
// The device's dialog with a list of buttons. The dialog extension reports only the index of the
// pressed button, and the device answers its dialogs one at a time in the order they were asked
// for; the wrapper keeps each dialog's actions in that order and runs the one at the index. One
// per run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ane.h"

namespace rt {
class ExtensionContext;
}

namespace fw {

class MyDialogForIosAndAndroid : public Ane {
public:
    static MyDialogForIosAndAndroid& getInstance();

    // Shows the dialog and returns at once; a press runs the action at its index once.
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& labels,
                   std::vector<std::function<void()>> actions = {});

private:
    void onAnswer(const std::string& level);

    std::shared_ptr<rt::ExtensionContext> context_;
    // The actions of the dialogs asked for, oldest first; the device answers them in that order.
    std::vector<std::vector<std::function<void()>>> pending_;
};

}  // namespace fw

/*
 * Sends dialogs to a native extension and queues the button actions of each until its answer
 * arrives as a status event. The extension context is made by the first showAlert() and tried
 * again by later calls if none was obtained. Answers carry no dialog id, so the queue needs
 * exactly one entry per dialog shown.
 */
#include "model/my_dialog_for_ios_and_android.h"

#include <charconv>

#include "runtime/native_extension.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"
#include "utils/log.h"

namespace fw {

namespace ids = rt::service_extensions;

MyDialogForIosAndAndroid& MyDialogForIosAndAndroid::getInstance() {
    return rt::Runtime::current().service<MyDialogForIosAndAndroid>();
}

void MyDialogForIosAndAndroid::showAlert(const std::string& title, const std::string& message,
                                         const std::vector<std::string>& labels,
                                         std::vector<std::function<void()>> actions) {
    if (!context_) {
        context_ = rt::ExtensionContext::createExtensionContext(ids::DialogId);
        if (context_)
            context_->addEventListener(rt::events::Status, {"MyDialogForIosAndAndroid", this}, [this](rt::Event& e) {
                if (e.code == ids::DialogAnswered) onAnswer(e.level);
            });
    }
    const bool supported = context_ && context_->call(ids::IsSupported) == rt::Json(true);
    Log::traced("MyDialogForIosAndAndroid", "isSupported", supported);
    if (!context_) return;
    // A dialog without buttons is never answered, so its actions would take the answers of the
    // dialogs after it.
    if (labels.empty()) return;
    rt::Json list = rt::Json::array();
    for (const auto& label : labels) list.push_back(label);
    context_->call(ids::DialogShow, {message, title, list});
    // Queued even when there are no actions, because this dialog's answer will also take one
    // entry.
    pending_.push_back(std::move(actions));
}

void MyDialogForIosAndAndroid::onAnswer(const std::string& level) {
    Log::traced("MyDialogForIosAndAndroid", "answer", level);
    if (pending_.empty()) return;
    // Moved out and removed before anything runs, so an action may call showAlert() and change the
    // queue. An unusable answer still uses up its entry, which keeps later answers matched.
    const std::vector<std::function<void()>> actions = std::move(pending_.front());
    pending_.erase(pending_.begin());
    int index = -1;
    const auto res = std::from_chars(level.data(), level.data() + level.size(), index);
    // The whole text must be a number: "1" passes, while "1x" and an empty text do not.
    if (res.ec != std::errc{} || res.ptr != level.data() + level.size()) return;
    // There may be fewer actions than buttons: with two actions, index 2 does nothing.
    if (index < 0 || static_cast<size_t>(index) >= actions.size() || !actions[index]) return;
    actions[index]();
}

}  // namespace fw

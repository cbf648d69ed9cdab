/*
 * Turns the app's show call into a native list dialog and sends the position of the pressed label
 * back as a status event. The return value of the call tells only whether the arguments were
 * accepted; the choice travels separately, through the calling context. The library object holds
 * no state, so everything an answer needs is captured in its own closure.
 */
#include "platform/headless/sim/dialog_extension.h"

#include "platform/headless/sim/arguments.h"
#include "runtime/dialogs.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"

namespace headless::sim {
namespace {

namespace ids = rt::service_extensions;

// Shows the dialog with the labels it is given; the app keeps the actions and runs them by index.
class DialogLibrary : public rt::DeviceLibrary {
  public:
    rt::Json call(rt::ExtensionContext& context, const std::string& function,
                  const std::vector<rt::Json>& args) override {
        if (function == ids::IsSupported) return true;
        if (function != ids::DialogShow) {
            rt::warn("the dialog extension has no function \"" + function + "\"");
            return nullptr;
        }
        const auto message = textArg(args, 0);
        const auto title = textArg(args, 1);
        // An empty list passes this check; only a missing third argument or one that is not an
        // array is refused.
        if (!message || !title || args.size() < 3 || !args[2].is_array()) {
            rt::warn("dialog extension: show takes a message, a title and a list of labels");
            return false;
        }
        std::vector<std::string> labels;
        std::vector<std::function<void()>> answers;
        for (const auto& label : args[2]) {
            // A label that is not a string is written as JSON rather than skipped, so positions
            // keep matching the app's list: for ["Yes", 5] the second button reads 5 and reports
            // "1".
            labels.push_back(label.is_string() ? label.get<std::string>() : rt::writeJson(label));
            // The context is held weakly: one the app has dropped hears nothing.
            answers.push_back([context = context.weak_from_this(), index = answers.size()] {
                if (auto c = context.lock())
                    c->sendStatus(ids::DialogAnswered, std::to_string(index));
            });
        }
        // The call carries the message before the title, but showList takes the title first.
        rt::Runtime::current().service<rt::Dialogs>().showList(*title, *message, std::move(labels),
                                                               std::move(answers));
        return true;
    }
};

}  // namespace

void addDialogExtension(rt::Runtime& runtime) {
    runtime.extensions().add(ids::DialogId,
                             [](const std::string&) { return std::make_shared<DialogLibrary>(); });
}

}  // namespace headless::sim

/*
 * Counts launches in a device store and shows a native three-button dialog once the count reaches
 * the first number of the rule. Extension calls pass through a stateless library to the runtime's
 * single prompt object, which records and dispatches them. Creation must succeed before a launch
 * is counted, because the texts and the rule come from it. The pressed button comes back through
 * answer, which writes to the same store that the next launch reads.
 */
#include "platform/headless/sim/rating_prompt.h"

#include "runtime/dialogs.h"
#include "runtime/links.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"

namespace headless::sim {
namespace {

namespace ids = rt::service_extensions;

// Keys of the device's own store.
constexpr const char* kLaunches = "launches";
constexpr const char* kDone = "done";

// onLaunch lists labels and actions in this same order, and the dialog pairs them by position, so
// a reordering has to be made in both lists.
enum Button { Rate, Remind, Cancel };

// Each context forwards to the runtime's one prompt.
class RatingPromptLibrary : public rt::DeviceLibrary {
  public:
    rt::Json call(rt::ExtensionContext&, const std::string& function,
                  const std::vector<rt::Json>& args) override {
        return rt::Runtime::current().service<SimulatedRatingPrompt>().call(function, args);
    }
};

rt::SaveStore& deviceStore() {
    return rt::Runtime::current().stores().open(SimulatedRatingPrompt::StoreName);
}

}  // namespace

rt::Json SimulatedRatingPrompt::call(const std::string& function,
                                     const std::vector<rt::Json>& args) {
    // Recorded before the dispatch, so refused and unknown calls are in the record too.
    calls_.push_back({function, args});
    rt::traceEffect("rating prompt", function + " " + rt::writeJson(rt::Json(args)));
    if (function == ids::IsSupported) return true;
    if (function == ids::RatingPromptCreate) return create(args);
    if (function == ids::RatingPromptOnLaunch) {
        onLaunch();
        return nullptr;
    }
    rt::warn("the rating prompt has no function \"" + function + "\"");
    return nullptr;
}

rt::Json SimulatedRatingPrompt::create(const std::vector<rt::Json>& args) {
    Settings s;
    std::string* texts[] = {&s.storeId,   &s.title,       &s.message,
                            &s.rateLabel, &s.remindLabel, &s.cancelLabel};
    // The six texts are required and are read in the order of the array above; the first one that
    // cannot be read ends the creation.
    for (size_t i = 0; i < std::size(texts); ++i) {
        auto text = textArg(args, i);
        if (!text) {
            rt::warn("rating prompt: argument " + std::to_string(i + 1) +
                     " of create is not a text");
            return false;
        }
        *texts[i] = *text;
    }
    // Arguments from the seventh on form the rule, and those that give no whole number are left
    // out.
    for (size_t i = std::size(texts); i < args.size(); ++i)
        if (auto n = intArg(args, i)) s.rule.push_back(*n);
    // Stored only after all texts were read, so a failed create leaves the earlier settings in
    // force.
    settings_ = std::move(s);
    return true;
}

std::string SimulatedRatingPrompt::storeLink() const {
    const std::string id = settings_ ? settings_->storeId : "";
    if (rt::Runtime::current().options().os == "ios")
        return "itms-apps://itunes.apple.com/app/id" + id;
    return "https://play.google.com/store/apps/details?id=" + id;
}

void SimulatedRatingPrompt::onLaunch() {
    if (!settings_) {
        rt::warn("rating prompt: told of a launch before it was created");
        return;
    }
    auto& store = deviceStore();
    // Once the prompting has ended, launches are no longer counted either.
    if (const rt::Json* done = store.get(kDone); done && *done == true) return;
    const rt::Json* counted = store.get(kLaunches);
    // A missing count, or one that is not an integer, is taken as 0, so this launch becomes the
    // first.
    const std::int64_t launches =
        (counted && counted->is_number_integer() ? counted->get<std::int64_t>() : 0) + 1;
    store.set(kLaunches, launches);
    store.flush();
    // With a first number of 3, launches 1 and 2 return below and launch 3 shows the dialog. An
    // empty rule needs 0 launches and so prompts at the first one. While the dialog goes
    // unanswered the count keeps rising, so launch 4 shows it again.
    const std::int64_t needed = settings_->rule.empty() ? 0 : settings_->rule.front();
    if (launches < needed) return;
    // The action captures just the button number and looks the prompt up when it runs, so it holds
    // no pointer to this object.
    auto press = [](int button) {
        return [button] { rt::Runtime::current().service<SimulatedRatingPrompt>().answer(button); };
    };
    rt::Runtime::current().service<rt::Dialogs>().showList(
        settings_->title, settings_->message,
        {settings_->rateLabel, settings_->remindLabel, settings_->cancelLabel},
        {press(Rate), press(Remind), press(Cancel)});
}

// Remind sets the count to 0, so a rule of 3 needs three more launches. The other two buttons both
// end the prompting; rate also opens the store link, after the mark is set.
void SimulatedRatingPrompt::answer(int button) {
    auto& store = deviceStore();
    if (button == Remind) {
        store.set(kLaunches, 0);
    } else {
        store.set(kDone, true);
        if (button == Rate) rt::Runtime::current().service<rt::LinkOpener>().open(storeLink());
    }
    store.flush();
}

void addRatingPrompt(rt::Runtime& runtime) {
    runtime.extensions().add(ids::RatingPromptId, [](const std::string&) {
        return std::make_shared<RatingPromptLibrary>();
    });
}

}  // namespace headless::sim

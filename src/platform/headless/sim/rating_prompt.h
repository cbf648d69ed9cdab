#pragma once
// The simulated rating prompt of the headless device. The app creates it with its texts and its
// prompting rule, then tells it of each launch. Its rule: the launches are counted on the device
// (in a store of its own, so they outlast a restart), and once the count reaches the rule's
// first number the prompt shows as a native dialog with the rate, remind and cancel buttons.
// "Rate" opens the app's store page and "cancel" ends the prompting for good; "remind" starts
// the count again. The rule's other two numbers are kept but govern nothing here.
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/sim/arguments.h"

namespace rt {
class Runtime;
}

namespace headless::sim {

// The prompt's state in this run, one per runtime; the launch count lives in the device store.
class SimulatedRatingPrompt {
  public:
    struct Settings {
        std::string storeId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string remindLabel;
        std::string cancelLabel;
        std::vector<std::int64_t> rule;  // the three whole numbers, as given
    };

    // The save store where the device keeps its count.
    static constexpr const char* StoreName = "device-rating-prompt";

    rt::Json call(const std::string& function, const std::vector<rt::Json>& args);

    const std::vector<ExtensionCall>& calls() const { return calls_; }
    // The settings of the creation call, none before it.
    const std::optional<Settings>& settings() const { return settings_; }
    // The link the rate button opens on this device.
    std::string storeLink() const;

  private:
    rt::Json create(const std::vector<rt::Json>& args);
    void onLaunch();
    void answer(int button);

    std::vector<ExtensionCall> calls_;
    std::optional<Settings> settings_;
};

// Gives the device the rating-prompt extension; its state is the runtime's SimulatedRatingPrompt.
void addRatingPrompt(rt::Runtime& runtime);

}  // namespace headless::sim

#include "utils/device_util.h"

#include <charconv>
#include <string_view>

#include "runtime/runtime.h"

namespace fw {
namespace {

const rt::DeviceFacts& device() {
    return rt::Runtime::current().device();
}

// The model word of an Apple operating-system text, or empty.
std::string appleModel() {
    const auto words = DeviceUtil::osWords();
    if (words.size() < 4 || words[0] + " " + words[1] != "iPhone OS") return {};
    return words[3];
}

// Whether a model of this name is of at least the given generation. The generation is the whole
// number between the name and the comma; a model without one is not.
bool generationAtLeast(std::string_view model, std::string_view name, unsigned long long minimum) {
    if (!model.starts_with(name)) return false;
    const std::string_view rest = model.substr(name.size());
    const std::string_view number = rest.substr(0, rest.find(','));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    unsigned long long generation = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), generation);
    // More digits than fit are a generation beyond every minimum.
    return res.ec == std::errc::result_out_of_range || generation >= minimum;
}

}  // namespace

std::vector<std::string> DeviceUtil::osWords() {
    std::vector<std::string> words;
    const std::string& os = device().os;
    size_t start = 0;
    for (size_t blank; (blank = os.find(' ', start)) != std::string::npos; start = blank + 1)
        words.push_back(os.substr(start, blank - start));
    words.push_back(os.substr(start));
    return words;
}

bool DeviceUtil::isIOS() {
    return device().version.starts_with("IOS");
}

bool DeviceUtil::isAndroid() {
    return device().version.starts_with("AND");
}

bool DeviceUtil::isIpad() {
    return appleModel().starts_with("iPad");
}

bool DeviceUtil::isLowAppleProduct() {
    const std::string model = appleModel();
    return !(generationAtLeast(model, "iPad", 3) || generationAtLeast(model, "iPhone", 4) ||
             generationAtLeast(model, "iPod", 5));
}

}  // namespace fw

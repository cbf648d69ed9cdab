#pragma once
// The titles and messages of the two sequel promotion dialogs, by the exact UI-language code;
// every code without a case of its own takes the English texts. The app titles come from the
// configuration record.
#include <string>
#include <string_view>

namespace fw {

enum class SequelDialog { Start, InGame };

struct SequelTexts {
    std::string title;
    std::string message;
};

SequelTexts sequelTexts(SequelDialog dialog, std::string_view language);

}  // namespace fw

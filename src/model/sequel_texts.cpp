/*
 * Picks the texts by a chain of comparisons that ends in the English return, so a new language
 * needs its case before that. The app titles are read at each call, so a changed record shows in
 * the next dialog.
 */
#include "model/sequel_texts.h"

#include "model/lib_consts.h"

namespace fw {
namespace {

std::string inBrackets(const std::string& title) {
    return "<<" + title + ">>";
}

}  // namespace

SequelTexts sequelTexts(SequelDialog dialog, std::string_view language) {
    const bool inGame = dialog == SequelDialog::InGame;
    const auto& c = LibConsts;
    if (language == "zh-CN") {
        const std::string ask = "来继续挑战第二部吧! ";
        // In the game the invitation itself is the title; at the start the title names the app.
        return {inGame ? ask : c.APP_NAME_CN + "\t续集", ask + inBrackets(c.APP_NAME_CN)};
    }
    if (language == "zh-TW") {
        const std::string ask = "來繼續挑戰第二部吧! ";
        return {inGame ? ask : c.APP_NAME_TW + "\t續集", ask + inBrackets(c.APP_NAME_TW)};
    }
    // Russian and Italian use one title for both dialogs.
    if (language == "ru")
        return {"новый " + c.APP_NAME_RU,
                "Чтобы продолжать оспаривать вторую часть этого! " + inBrackets(c.APP_NAME_RU)};
    if (language == "it")
        return {"Next " + c.APP_NAME_IT,
                "Per continuare a sfidare la seconda parte! " + inBrackets(c.APP_NAME_IT)};
    return {inGame ? "Try Our New Game !" : "Next " + c.APP_NAME_EN,
            "Continue to challenge the second part! " + inBrackets(c.APP_NAME_EN)};
}

}  // namespace fw

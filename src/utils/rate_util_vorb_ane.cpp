/*
 * Picks the rating prompt's texts by UI language, hands them to the native extension and later
 * signals the launch to it. The texts, the extension context and the launch flag live in one state
 * object reached through the current runtime. Call init before the first onAppActivate: that first
 * activation uses up the run's launch call even when there is no context yet.
 */
#include "utils/rate_util_vorb_ane.h"

#include <memory>

#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "runtime/native_extension.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"
#include "utils/location_util.h"

namespace fw {
namespace {

namespace ids = rt::service_extensions;

// The prompt's state in this run: memory only, so every run makes its on-launch call once.
struct RatePromptState {
    RateUtil_vorb_ane::Texts texts;
    std::shared_ptr<rt::ExtensionContext> context;
    bool isAlreadyOnLaunch = false;
};

RatePromptState& state() {
    return rt::Runtime::current().service<RatePromptState>();
}

// Codes are matched exactly, so a bare "zh" gets the English texts. The braces fill title,
// message, rate, cancel and remind in that order.
RateUtil_vorb_ane::Texts textsFor(const std::string& lang) {
    if (lang == "zh-CN")
        return {LibConsts.APP_NAME_CN, "喜欢我们的游戏吗？请给我们一个五星评价。", "评价", "取消", "以后再说"};
    if (lang == "zh-TW")
        return {LibConsts.APP_NAME_TW, "喜歡我們的遊戲嗎？請給我們一個五星評價。", "評價", "取消", "以後再說"};
    if (lang == "ru")
        return {LibConsts.APP_NAME_RU, "Как нашей игре? Дайте нам 5-звездочный отзыв!", "скорость", "отменить",
                "Напомнить позже"};
    if (lang == "it")
        return {LibConsts.APP_NAME_IT, "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!", "tasso", "cancellare",
                "Ricorda in seguito"};
    RateUtil_vorb_ane::Texts en;
    // Only title and message are set here; the button labels keep the defaults of the struct.
    en.title = LibConsts.APP_NAME_EN;
    en.message = "Like our game? Give us a 5 star review!";
    return en;
}

}  // namespace

void RateUtil_vorb_ane::init() {
    RatePromptState& s = state();
    s.texts = textsFor(LocationUtil::language());
    s.context = rt::ExtensionContext::createExtensionContext(ids::RatingPromptId);
    // The texts are stored by now, so texts() works even without the extension. The create call
    // below takes remind before cancel, the reverse of the struct's order.
    if (!s.context) return;
    // The store id is the Play id on every platform; 3, 0, 0 are the prompt's own rule.
    s.context->call(ids::RatingPromptCreate, {GameURLs::PLAY_APP_ID, s.texts.title, s.texts.message, s.texts.rate,
                                              s.texts.remind, s.texts.cancel, 3, 0, 0});
}

void RateUtil_vorb_ane::onAppActivate() {
    RatePromptState& s = state();
    if (!s.isAlreadyOnLaunch && s.context) s.context->call(ids::RatingPromptOnLaunch);
    s.isAlreadyOnLaunch = true;
}

const RateUtil_vorb_ane::Texts& RateUtil_vorb_ane::texts() {
    return state().texts;
}

bool RateUtil_vorb_ane::isAlreadyOnLaunch() {
    return state().isAlreadyOnLaunch;
}

}  // namespace fw

/*
 * These tests check which calls RateUtil_vorb_ane makes to the device's rating prompt, using a
 * simulated prompt that records each call with its arguments. init creates the prompt with texts
 * picked by language, and onAppActivate then reports the launch, once per run. startOn begins a
 * new run with an empty record, so the counts are those of the current run.
 */
#include "utils/rate_util_vorb_ane.h"

#include <gtest/gtest.h>

#include "model/services_fixture.h"
#include "platform/headless/sim/rating_prompt.h"

namespace fw {
namespace {

using headless::sim::SimulatedRatingPrompt;

class RatingPromptTest : public testing::ServicesTest {
protected:
    SimulatedRatingPrompt& prompt() { return runtime->service<SimulatedRatingPrompt>(); }
    size_t onLaunchCalls() {
        size_t n = 0;
        // The comparison gives 0 or 1, so the sum counts the matching calls.
        for (const auto& c : prompt().calls()) n += c.function == "onLaunch";
        return n;
    }
};

TEST_F(RatingPromptTest, CreationArgumentsByLanguageWithTheRemindLabelBeforeCancel) {
    struct Case {
        const char* lang;
        const char* title;
        const char* message;
        const char* rate;
        const char* remind;
        const char* cancel;
    };
    // Only zh-CN, zh-TW, ru and it have texts of their own. Other languages get the English ones,
    // and so does "zh" without a region.
    const Case cases[] = {
        {"en", "Vornet 2?", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later", "Don't ask again"},
        {"de", "Vornet 2?", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later", "Don't ask again"},
        {"zh", "Vornet 2?", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later", "Don't ask again"},
        {"zh-CN", "Vornet 2", "喜欢我们的游戏吗？请给我们一个五星评价。", "评价", "以后再说", "取消"},
        {"zh-TW", "Vornet 2", "喜歡我們的遊戲嗎？請給我們一個五星評價。", "評價", "以後再說", "取消"},
        {"ru", "Vornet 2?", "Как нашей игре? Дайте нам 5-звездочный отзыв!", "скорость", "Напомнить позже", "отменить"},
        {"it", "Vornet 2?", "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!", "tasso", "Ricorda in seguito",
         "cancellare"},
    };
    for (const char* os : {"android", "ios"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(os) + " " + c.lang);
            startOn(os, c.lang);
            RateUtil_vorb_ane::init();
            ASSERT_EQ(prompt().calls().size(), 1u);
            EXPECT_EQ(prompt().calls()[0].function, "create");
            // The list of mixed values becomes a JSON array, so one comparison covers the order,
            // the types and the number of arguments. The expected app id is the same on both
            // systems.
            const rt::Json expected = {testing::kPlayAppId, c.title, c.message, c.rate, c.remind, c.cancel, 3, 0, 0};
            EXPECT_EQ(rt::Json(prompt().calls()[0].args), expected);
            EXPECT_EQ(RateUtil_vorb_ane::texts().cancel, c.cancel);
        }
    }
}

TEST_F(RatingPromptTest, TheOnLaunchCallReachesThePromptOncePerRun) {
    RateUtil_vorb_ane::init();
    EXPECT_FALSE(RateUtil_vorb_ane::isAlreadyOnLaunch());
    RateUtil_vorb_ane::onAppActivate();
    // The second activation finds the launch already reported and makes no call.
    RateUtil_vorb_ane::onAppActivate();
    EXPECT_EQ(onLaunchCalls(), 1u);
    EXPECT_TRUE(RateUtil_vorb_ane::isAlreadyOnLaunch());

    // The count is 1 again after a restart only if the "already launched" state was reset along
    // with the record.
    startOn("android", "en");
    RateUtil_vorb_ane::init();
    RateUtil_vorb_ane::onAppActivate();
    EXPECT_EQ(onLaunchCalls(), 1u);
}

TEST_F(RatingPromptTest, TheTextsStayAsInitChoseThem) {
    RateUtil_vorb_ane::init();
    // Russian has its own message, so looking the language up again would show in the text.
    runtime->device().language = "ru";
    RateUtil_vorb_ane::onAppActivate();
    EXPECT_EQ(RateUtil_vorb_ane::texts().message, "Like our game? Give us a 5 star review!");
}

TEST_F(RatingPromptTest, ADeviceWithoutThePromptTakesBothCallsQuietly) {
    // Removes the extension before init, so neither call finds it. The launch still counts as
    // reported, while the simulated prompt records nothing.
    runtime->extensions().remove("device.rating_prompt");
    RateUtil_vorb_ane::init();
    RateUtil_vorb_ane::onAppActivate();
    EXPECT_TRUE(RateUtil_vorb_ane::isAlreadyOnLaunch());
    EXPECT_TRUE(prompt().calls().empty());
}

}  // namespace
}  // namespace fw

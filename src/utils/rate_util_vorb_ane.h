#pragma once
// The device's rating prompt: set up once with texts in the UI language and told once per run
// that the app has launched. When it actually asks the player is the prompt's own rule.
#include <string>

namespace fw {

class RateUtil_vorb_ane {
public:
    // The texts of the prompt, fixed at init.
    struct Texts {
        std::string title;
        std::string message;
        std::string rate = "Rate Now";
        std::string cancel = "Don't ask again";
        std::string remind = "Ask Me Later";
    };

    // Chooses the texts and creates the prompt.
    static void init();
    // The on-launch call, at most once per run.
    static void onAppActivate();

    static const Texts& texts();
    static bool isAlreadyOnLaunch();
};

}  // namespace fw

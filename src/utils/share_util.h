#pragma once
// The store, rating, walkthrough and share requests of the game's screens. Each call reads the
// store target, the platform, the UI language and the ad manifest afresh, so a manifest applied
// later in the run changes where later calls lead. Every link goes through the device's link
// opener; nothing here keeps state between calls.
#include <string>

namespace rt {
class Event;
}

namespace fw {

class ShareUtil {
public:
    // Listens for "yesShare" on the application bus.
    static void init();

    // More games: the per-country promotion target, else the manifest's more-games links.
    static void MOREGAMES();
    // The store page of an app.
    static void gotoMarket(const std::string& appId);
    // The review page when the manifest allows asking for ratings, else more games.
    static void rate();

    // The walkthrough request, behind the rate gate until the player has rated.
    static void walkthrough();
    // Opens the walkthrough and gives its hints.
    static void showWalkthrough();
    // Asks whether to open the walkthrough now, without reward.
    static void walkthrough_ignore_rate();
    // Opens the share sheet; the share hints follow 6000 ms later. The event is ignored.
    static void share_1(rt::Event* event = nullptr);

    static constexpr int REWARD_DELAY_MS = 6000;
};

}  // namespace fw

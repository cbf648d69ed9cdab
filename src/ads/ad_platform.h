#pragma once
// Ad network names: an adapter's name and log tag, and the suffix of its ad manifest keys.
#include <string_view>

namespace ads {

struct AdPlatform {
    static constexpr std::string_view ADMOB = "admob";
    static constexpr std::string_view CHARTBOOST = "chartboost";
    static constexpr std::string_view INMOBI = "inmobi";
    static constexpr std::string_view BAIDU = "baidu";
    static constexpr std::string_view IAD = "iad";
    static constexpr std::string_view VUNGLE = "vungle";
    static constexpr std::string_view ADCOLONY = "adcolony";
    static constexpr std::string_view WAPS = "waps";
    static constexpr std::string_view REVMOB = "revmob";
    // Spelt with an "e" that the constant's name lacks; the manifest keys use this spelling.
    static constexpr std::string_view PLAYHAVEN = "playheaven";
    static constexpr std::string_view TAPJOY = "tapjoy";
    static constexpr std::string_view YOUMI = "youmi";
};

}  // namespace ads

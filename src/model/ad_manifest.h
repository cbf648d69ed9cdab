#pragma once
// The ad manifest: the remote configuration of the ads, the store links, the rating and
// walkthrough rules, the sequel promotion and the video button. One typed field per key; the
// field set is fixed, so no document can add a key (or an ad network). Fields are read directly
// by name, or by a composed key name through the field table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/json.h"

namespace fw {

class AdManifest {
  public:
    // Global defaults; the deployment's ids and links come from the settings file.
    AdManifest();

    std::string manifest_url;
    std::string app_id = "air.com.pramo.apps.Vornet2";
    std::string url_moregame =
        "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet1";
    std::string url_moregame_amazon = "air.com.pramo.apps.Vornet1";
    std::string url_moregame_samsung = "air.com.pramo.apps.Vornet1";
    std::string url_allgame =
        "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet1";
    bool is_landscape = true;
    bool is_enable_rate = false;
    bool is_enable_illegal_rate = false;
    bool is_show_interstitial_on_start = false;
    bool is_show_banner_on_game_view = false;
    bool is_show_promotion_on_start = false;
    std::string promotion_app = "air.com.pramo.apps.Vornet1";
    bool is_force_user_promotion = false;
    bool is_yes_no_both_promotion = false;
    bool is_show_promotion_on_gameing = false;
    std::string promotion_app_gameing = "air.com.pramo.apps.Vornet1";
    bool is_force_user_promotion_gameing = false;
    bool is_yes_no_both_promotion_gameing = false;
    std::string promotion_app_by_country;
    bool ad_enable_all = true;
    bool ad_hide_banner_when_interstitial = true;
    bool is_adcolony_danduxianshi_buheqitaguanggaoyiqixianshi = true;
    bool is_show_adcolony_video_icon_when_video_loaded = false;
    bool is_show_walkthrough_after_adcolony_video_finish_by_default = false;
    bool is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose = false;
    bool is_hide_adcolony_video_icon_when_video_played_once = false;
    bool is_hide_adcolony_video_icon_when_video_finish_all_times = true;
    bool is_show_adcolony_video_only_in_wifi = true;
    bool is_hide_and_show_each_video_finish_and_cached = true;
    std::string walkthrough;
    bool is_moregame_target_one = false;
    bool is_moregame_linkto_all_apps = true;
    std::string sequel_app = "air.com.pramo.apps.Vornet1";
    std::string app_link =
        "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2";
    std::int32_t interstitial_frequency = 1;
    std::int32_t interstitial_frequency_gameFail = 1;
    std::string ad_interstitial_gameFail = "chartboost";
    std::int32_t hints_rate = 5;
    std::int32_t hints_share = 5;
    bool rate_for_walkthrough = true;
    bool share_for_walkthrough = false;
    std::int32_t hints_default = 5;
    bool promotion_enable = false;
    std::string wechatAppId;
    bool is_scale_y_small_banner = false;
    bool is_scale_y_large_banner = true;

    // Per network: admob, chartboost, inmobi, baidu, iad, adcolony.
    bool ad_enable_interstitial_admob = true;
    bool ad_enable_interstitial_chartboost = true;
    bool ad_enable_interstitial_inmobi = false;
    bool ad_enable_interstitial_baidu = false;
    bool ad_enable_interstitial_iad = false;
    bool ad_enable_interstitial_adcolony = false;

    bool ad_enable_banner_admob = true;
    bool ad_enable_banner_chartboost = false;
    bool ad_enable_banner_inmobi = false;
    bool ad_enable_banner_baidu = false;
    bool ad_enable_banner_iad = false;
    bool ad_enable_banner_adcolony = false;

    bool ad_show_interstitial_at_game_start_admob = true;
    bool ad_show_interstitial_at_game_start_chartboost = false;
    bool ad_show_interstitial_at_game_start_inmobi = false;
    bool ad_show_interstitial_at_game_start_baidu = false;
    bool ad_show_interstitial_at_game_start_iad = false;
    bool ad_show_interstitial_at_game_start_adcolony = false;

    bool ad_cache_interstitial_admob = true;
    bool ad_cache_interstitial_chartboost = true;
    bool ad_cache_interstitial_inmobi = false;
    bool ad_cache_interstitial_baidu = false;
    bool ad_cache_interstitial_iad = false;
    bool ad_cache_interstitial_adcolony = false;

    std::string ad_id1_admob;
    std::string ad_id1_chartboost;
    std::string ad_id1_amazon_chartboost;
    std::string ad_id1_inmobi;
    std::string ad_id1_baidu;
    std::string ad_id1_iad;
    std::string ad_id1_adcolony;
    std::string ad_id1_google_adcolony;

    std::string ad_id2_admob;
    std::string ad_id2_chartboost;
    std::string ad_id2_amazon_chartboost;
    std::string ad_id2_inmobi;
    std::string ad_id2_baidu;
    std::string ad_id2_iad;
    std::string ad_id2_adcolony;
    std::string ad_id2_google_adcolony;

    std::int32_t ad_interstitial_ration_admob = 1;
    std::int32_t ad_interstitial_ration_chartboost = 2;
    std::int32_t ad_interstitial_ration_inmobi = 3;
    std::int32_t ad_interstitial_ration_baidu = 4;
    std::int32_t ad_interstitial_ration_iad = 5;
    std::int32_t ad_interstitial_ration_adcolony = 6;

    std::int32_t ad_interstitial_times_admob = 2;
    std::int32_t ad_interstitial_times_chartboost = 999;
    std::int32_t ad_interstitial_times_inmobi = 2;
    std::int32_t ad_interstitial_times_baidu = 2;
    std::int32_t ad_interstitial_times_iad = 3;
    std::int32_t ad_interstitial_times_adcolony = 0;

    std::int32_t ad_banner_ration_admob = 100;
    std::int32_t ad_banner_ration_chartboost = 0;
    std::int32_t ad_banner_ration_inmobi = 100;
    std::int32_t ad_banner_ration_baidu = 100;
    std::int32_t ad_banner_ration_iad = 900;
    std::int32_t ad_banner_ration_adcolony = 0;

    // One entry of the field table: the key and where its value lives.
    using Member =
        std::variant<std::string AdManifest::*, bool AdManifest::*, std::int32_t AdManifest::*>;
    struct Field {
        std::string_view key;
        Member member;
    };
    // Every field, in the record's order.
    static std::span<const Field> fields();

    // Whether a key names a field.
    static bool hasField(std::string_view key);
    // The field's current value as JSON (a string, a Boolean or a number); null for no field.
    rt::Json get(std::string_view key) const;
    // Typed reads by key, for composed names; a key that names no field of that type is logged
    // and reads as empty, false or 0.
    std::string getText(std::string_view key) const;
    bool getBoolean(std::string_view key) const;
    std::int32_t getInteger(std::string_view key) const;

    // Sets a field from any JSON value, converted to the field's type. False when the key names
    // no field or the value (an array or an object) has no meaning for it.
    bool set(std::string_view key, const rt::Json& value);
    // Sets every field named by a key of the document; other keys are skipped, missing fields
    // keep their values. A value that is not an object sets nothing.
    void apply(const rt::Json& document);
    // Every field as one key of a JSON object.
    rt::Json toDocument() const;

  private:
    static const Field* find(std::string_view key);
};

}  // namespace fw

#include "model/ad_manifest.h"

#include <array>

#include "model/settings.h"
#include "utils/log.h"
#include "utils/value_conversion.h"

namespace fw {
namespace {

// clang-format off
#define FIELD(name) AdManifest::Field{#name, &AdManifest::name}
// clang-format on
const std::array kFields = {
    FIELD(manifest_url),
    FIELD(app_id),
    FIELD(url_moregame),
    FIELD(url_moregame_amazon),
    FIELD(url_moregame_samsung),
    FIELD(url_allgame),
    FIELD(is_landscape),
    FIELD(is_enable_rate),
    FIELD(is_enable_illegal_rate),
    FIELD(is_show_interstitial_on_start),
    FIELD(is_show_banner_on_game_view),
    FIELD(is_show_promotion_on_start),
    FIELD(promotion_app),
    FIELD(is_force_user_promotion),
    FIELD(is_yes_no_both_promotion),
    FIELD(is_show_promotion_on_gameing),
    FIELD(promotion_app_gameing),
    FIELD(is_force_user_promotion_gameing),
    FIELD(is_yes_no_both_promotion_gameing),
    FIELD(promotion_app_by_country),
    FIELD(ad_enable_all),
    FIELD(ad_hide_banner_when_interstitial),
    FIELD(is_adcolony_danduxianshi_buheqitaguanggaoyiqixianshi),
    FIELD(is_show_adcolony_video_icon_when_video_loaded),
    FIELD(is_show_walkthrough_after_adcolony_video_finish_by_default),
    FIELD(is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose),
    FIELD(is_hide_adcolony_video_icon_when_video_played_once),
    FIELD(is_hide_adcolony_video_icon_when_video_finish_all_times),
    FIELD(is_show_adcolony_video_only_in_wifi),
    FIELD(is_hide_and_show_each_video_finish_and_cached),
    FIELD(walkthrough),
    FIELD(is_moregame_target_one),
    FIELD(is_moregame_linkto_all_apps),
    FIELD(sequel_app),
    FIELD(app_link),
    FIELD(interstitial_frequency),
    FIELD(interstitial_frequency_gameFail),
    FIELD(ad_interstitial_gameFail),
    FIELD(hints_rate),
    FIELD(hints_share),
    FIELD(rate_for_walkthrough),
    FIELD(share_for_walkthrough),
    FIELD(hints_default),
    FIELD(promotion_enable),
    FIELD(wechatAppId),
    FIELD(is_scale_y_small_banner),
    FIELD(is_scale_y_large_banner),
    FIELD(ad_enable_interstitial_admob),
    FIELD(ad_enable_interstitial_chartboost),
    FIELD(ad_enable_interstitial_inmobi),
    FIELD(ad_enable_interstitial_baidu),
    FIELD(ad_enable_interstitial_iad),
    FIELD(ad_enable_interstitial_adcolony),
    FIELD(ad_enable_banner_admob),
    FIELD(ad_enable_banner_chartboost),
    FIELD(ad_enable_banner_inmobi),
    FIELD(ad_enable_banner_baidu),
    FIELD(ad_enable_banner_iad),
    FIELD(ad_enable_banner_adcolony),
    FIELD(ad_show_interstitial_at_game_start_admob),
    FIELD(ad_show_interstitial_at_game_start_chartboost),
    FIELD(ad_show_interstitial_at_game_start_inmobi),
    FIELD(ad_show_interstitial_at_game_start_baidu),
    FIELD(ad_show_interstitial_at_game_start_iad),
    FIELD(ad_show_interstitial_at_game_start_adcolony),
    FIELD(ad_cache_interstitial_admob),
    FIELD(ad_cache_interstitial_chartboost),
    FIELD(ad_cache_interstitial_inmobi),
    FIELD(ad_cache_interstitial_baidu),
    FIELD(ad_cache_interstitial_iad),
    FIELD(ad_cache_interstitial_adcolony),
    FIELD(ad_id1_admob),
    FIELD(ad_id1_chartboost),
    FIELD(ad_id1_amazon_chartboost),
    FIELD(ad_id1_inmobi),
    FIELD(ad_id1_baidu),
    FIELD(ad_id1_iad),
    FIELD(ad_id1_adcolony),
    FIELD(ad_id1_google_adcolony),
    FIELD(ad_id2_admob),
    FIELD(ad_id2_chartboost),
    FIELD(ad_id2_amazon_chartboost),
    FIELD(ad_id2_inmobi),
    FIELD(ad_id2_baidu),
    FIELD(ad_id2_iad),
    FIELD(ad_id2_adcolony),
    FIELD(ad_id2_google_adcolony),
    FIELD(ad_interstitial_ration_admob),
    FIELD(ad_interstitial_ration_chartboost),
    FIELD(ad_interstitial_ration_inmobi),
    FIELD(ad_interstitial_ration_baidu),
    FIELD(ad_interstitial_ration_iad),
    FIELD(ad_interstitial_ration_adcolony),
    FIELD(ad_interstitial_times_admob),
    FIELD(ad_interstitial_times_chartboost),
    FIELD(ad_interstitial_times_inmobi),
    FIELD(ad_interstitial_times_baidu),
    FIELD(ad_interstitial_times_iad),
    FIELD(ad_interstitial_times_adcolony),
    FIELD(ad_banner_ration_admob),
    FIELD(ad_banner_ration_chartboost),
    FIELD(ad_banner_ration_inmobi),
    FIELD(ad_banner_ration_baidu),
    FIELD(ad_banner_ration_iad),
    FIELD(ad_banner_ration_adcolony),
};
#undef FIELD

// Words the expected type for the message set logs when it refuses a value. The last branch stands
// for whatever is neither text nor Boolean, so a new alternative in Member needs its own case
// here.
const char* typeName(const AdManifest::Member& m) {
    return std::holds_alternative<std::string AdManifest::*>(m) ? "a text"
           : std::holds_alternative<bool AdManifest::*>(m)      ? "a Boolean"
                                                                : "an integer";
}

}  // namespace

// The defaults written at the member declarations are in place before this body runs. The settings
// texts come after manifest_url is assigned, so an entry with that key replaces the server
// address. Going through set means an entry whose key is not in the table is ignored.
AdManifest::AdManifest() {
    const Settings& s = settings();
    manifest_url = s.configurationServer;
    for (const auto& [key, value] : s.manifestTexts) set(key, value);
}

std::span<const AdManifest::Field> AdManifest::fields() {
    return kFields;
}

// Compares keys exactly, including case, in a linear scan. The result points into the static
// table, so it stays valid after the call and belongs to no particular manifest; callers combine
// it with this to reach a value.
const AdManifest::Field* AdManifest::find(std::string_view key) {
    for (const auto& f : kFields)
        if (f.key == key) return &f;
    return nullptr;
}

bool AdManifest::hasField(std::string_view key) {
    return find(key) != nullptr;
}

// The visitor is instantiated once for each member type, so the JSON value takes the type of the
// field itself: hints_rate gives the number 5 by default, and ad_enable_all gives true.
rt::Json AdManifest::get(std::string_view key) const {
    const Field* f = find(key);
    if (!f) return nullptr;
    return std::visit([this](auto member) { return rt::Json(this->*member); }, f->member);
}

// A key fails here in two ways, by being absent from the table or by naming a field of another
// type, and both end at the same log line. Asking for hints_rate as text logs an error and returns
// an empty string, not "5". Use get when the type is not known beforehand.
std::string AdManifest::getText(std::string_view key) const {
    const Field* f = find(key);
    if (f)
        if (auto m = std::get_if<std::string AdManifest::*>(&f->member)) return this->**m;
    Log::error("AdManifest", "no text field", key);
    return {};
}

bool AdManifest::getBoolean(std::string_view key) const {
    const Field* f = find(key);
    if (f)
        if (auto m = std::get_if<bool AdManifest::*>(&f->member)) return this->**m;
    Log::error("AdManifest", "no Boolean field", key);
    return false;
}

// No conversion takes place: ad_enable_all read as an integer logs an error and gives 0 even while
// the field is true. A returned 0 can also be a real value, as with the default of
// ad_interstitial_times_adcolony.
std::int32_t AdManifest::getInteger(std::string_view key) const {
    const Field* f = find(key);
    if (f)
        if (auto m = std::get_if<std::int32_t AdManifest::*>(&f->member)) return this->**m;
    Log::error("AdManifest", "no integer field", key);
    return 0;
}

// The two failures differ in the log: an unknown key returns false silently, because documents may
// carry keys this class does not have, while a known key with an unusable value is reported.
bool AdManifest::set(std::string_view key, const rt::Json& value) {
    const Field* f = find(key);
    if (!f) return false;
    const bool done = std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(this->*member)>;
            // The converted value is held apart from the field, so a failed conversion leaves the
            // old value untouched instead of half replacing it.
            std::optional<T> converted;
            if constexpr (std::is_same_v<T, std::string>)
                converted = toText(value);
            else if constexpr (std::is_same_v<T, bool>)
                converted = toBoolean(value);
            else
                converted = toInteger(value);
            if (converted) this->*member = std::move(*converted);
            return converted.has_value();
        },
        f->member);
    // An array or an object where a plain value belongs: the field keeps its value.
    if (!done) Log::error("AdManifest", key, "takes", typeName(f->member), "value; skipped");
    return done;
}

// Entries are independent, so one refused value does not stop the ones after it. With hints_rate 7
// and an unknown key in the document, hints_rate becomes 7 and the other entry has no effect.
// Applying several documents in turn layers them, the later one winning where both name a field.
void AdManifest::apply(const rt::Json& document) {
    if (!document.is_object()) return;
    for (const auto& [key, value] : document.items()) set(key, value);
}

// The keys come from the table itself, so get finds each of them, and the result holds fields
// still at their defaults as well as those that were set.
rt::Json AdManifest::toDocument() const {
    rt::Json doc = rt::Json::object();
    for (const auto& f : kFields) doc[std::string(f.key)] = get(f.key);
    return doc;
}

}  // namespace fw

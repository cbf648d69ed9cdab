/*
 * Builds the China defaults as a layer over the global ones: the base constructor runs first, and
 * fields not touched here keep its values.
 */
#include "model/ad_manifest_china.h"

#include "model/settings.h"

namespace fw {

AdManifest_china::AdManifest_china() {
    for (const auto& [key, value] : settings().manifestTextsChina) set(key, value);
    // These assignments follow the settings texts, so they win over an entry with the same key.
    ad_enable_interstitial_admob = false;
    ad_enable_interstitial_chartboost = false;
    ad_enable_interstitial_baidu = true;
    ad_enable_banner_admob = false;
    ad_enable_banner_baidu = true;
    ad_show_interstitial_at_game_start_admob = false;
    ad_show_interstitial_at_game_start_baidu = true;
    ad_cache_interstitial_admob = false;
    ad_cache_interstitial_chartboost = false;
    ad_cache_interstitial_baidu = true;
    ad_interstitial_times_admob = 1;
    ad_interstitial_times_baidu = 1;
    ad_banner_ration_baidu = 900;
    ad_banner_ration_iad = 100;
}

}  // namespace fw

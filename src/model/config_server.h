#pragma once
// The addresses of the configuration server's three resources: the ad manifest, the promotion
// list and the promoted apps' logos. The app id is the store id of the platform (the Play id, or
// the App Store id on iOS).
#include <string>
#include <string_view>

namespace fw {

// The server's base address as the deployment settings give it, ending in "/public/project/".
std::string configurationServer();

// Whether a stored or downloaded manifest_url may be asked: an http:// or https:// address that
// curl's URL parser takes, with a host, holding no blank or control character.
bool isManifestAddress(std::string_view url);

// manifestUrl + "android/config/" (or "ios/config/") + app id + ".manifest.json" (or
// "_china.manifest.json" on a "zh-CN" device). A manifestUrl that isManifestAddress refuses is
// logged and the built-in server is asked instead.
std::string manifestAddress(std::string_view manifestUrl, std::string_view appId, bool isIOS,
                            bool inChina);

// base + "android/promotion/" (or "ios/promotion/") + app id + ".json".
std::string promotionListAddress(std::string_view appId, bool isIOS);

// base + "logo/" + app id + "/72.png" ("/114.png" on an iPad).
std::string promotionLogoAddress(std::string_view appId, bool isIpad);

}  // namespace fw

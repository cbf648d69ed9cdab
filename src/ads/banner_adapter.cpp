/*
 * Turns banner requests into network calls carrying a size from the shared table. _init sets the
 * anchor and fills that table; each show then derives a kind from device and orientation and looks
 * it up.
 */
#include "ads/banner_adapter.h"

#include "ads/ad_position.h"

namespace ads {

AdSize BannerAdapter::getBannerSize(int kind) {
    const auto& table = banners();
    // An empty table takes this path too.
    if (kind < 0 || static_cast<size_t>(kind) >= table.size()) return AdSize(320, 50);
    return table[static_cast<size_t>(kind)];
}

void BannerAdapter::_init() {
    AdBase::_init();
    setBannerAlign(AdPosition::BOTTOM_CENTER);
    initBannerSize();
}

int BannerAdapter::fullKind() const {
    if (isIpad()) return _isLandscape ? AdSize::PAD_LANDSCAPE : AdSize::PAD_PORTRAIT;
    return _isLandscape ? AdSize::PHONE_LANDSCAPE : AdSize::PHONE_PORTRAIT;
}

int BannerAdapter::smallKind() const {
    // Pads use the same size as a full request. Phones get the portrait size even in landscape,
    // which is what makes the request small.
    if (isIpad()) return _isLandscape ? AdSize::PAD_LANDSCAPE : AdSize::PAD_PORTRAIT;
    return AdSize::PHONE_PORTRAIT;
}

void BannerAdapter::_showBanner() {
    networkShowBanner(getBannerSize(fullKind()));
}
void BannerAdapter::_showBanner320_50() {
    networkShowBanner(getBannerSize(smallKind()));
}

void BannerAdapter::_showBannerAbsolute(double x, double y) {
    networkShowBannerAbsolute(getBannerSize(fullKind()), x, y);
}

void BannerAdapter::_showBannerAbsolute320_50(double x, double y) {
    networkShowBannerAbsolute(getBannerSize(smallKind()), x, y);
}

}  // namespace ads

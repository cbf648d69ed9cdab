/*
 * Builds one icon in steps driven by the network. init() reads the list entry and requests the
 * logo, onLogo() wraps the picture and announces it, and the event's listener then calls show() to
 * put the logo and caption on display.
 */
#include "model/promotion_app_item.h"

#include "model/config_server.h"
#include "model/promotion_const.h"
#include "runtime/bitmap.h"
#include "runtime/runtime.h"
#include "runtime/web.h"
#include "utils/device_util.h"
#include "utils/location_util.h"
#include "utils/log.h"
#include "utils/share_util.h"
#include "utils/value_conversion.h"

namespace fw {
namespace {

// The result points into entry, so it must not outlive it. A non-object and a missing key both
// give null.
const rt::Json* member(const rt::Json& entry, const char* key) {
    if (!entry.is_object()) return nullptr;
    const auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

std::string textOf(const rt::Json& entry, const char* key) {
    const rt::Json* v = member(entry, key);
    return v ? toText(*v).value_or("") : "";
}

}  // namespace

void PromotionAppItem::init(const rt::Json& entry) {
    // A missing index leaves the initial 1 and one that does not convert becomes 1 too, which is
    // the first cell of the strip.
    if (const rt::Json* v = member(entry, "index")) index = toInteger(*v).value_or(1);
    id = textOf(entry, "id");
    appName = textOf(entry, LocationUtil::isLocatedInChina() ? "name_cn" : "name_en");
    // Built from id, so id has to be read first.
    logoUrl = promotionLogoAddress(id, DeviceUtil::isIpad());
    rt::Runtime::current().service<rt::WebClient>().loadPicture(
        logoUrl, lifetime_.guard([this](const rt::Image& image) { onLogo(image); }),
        lifetime_.guard([this](const std::string& message) {
            Log::traced("PromotionAppItem", "logo failed", logoUrl, message);
        }),
        rt::WebClient::Judge::ByBody);
}

void PromotionAppItem::onLogo(const rt::Image& image) {
    auto data = std::make_shared<rt::BitmapData>(image);
    // A picture without area is dropped before the scales below divide by its size. No event is
    // sent, so the icon stays off the strip.
    if (data->width() == 0 || data->height() == 0) {
        Log::traced("PromotionAppItem", "logo empty", logoUrl);
        return;
    }
    auto picture = std::make_shared<rt::Bitmap>(data);
    // Each axis is scaled separately to fill the icon: a 128 by 32 logo gets scaleX 0.5 and scaleY
    // 2.
    picture->scaleX = PromotionConst::APP_ITEM_WIDTH / data->width();
    picture->scaleY = PromotionConst::APP_ITEM_HEIGHT / data->height();
    logo_ = std::make_shared<rt::Container>();
    logo_->setName("logo");
    logo_->bounds = {0, 0, PromotionConst::APP_ITEM_WIDTH, PromotionConst::APP_ITEM_HEIGHT};
    logo_->addChild(picture);
    // Must precede the event, because show() returns at once while this is false.
    loaded = true;
    rt::Event e(LOGO_LOADED);
    dispatchEvent(e);
}

void PromotionAppItem::show() {
    if (!loaded) return;
    if (logo_->parent() != this) addChild(logo_);
    // An existing caption marks the set-up as done, so a repeated call adds no second tap
    // listener.
    if (caption_) return;
    caption_ = std::make_shared<rt::TextField>();
    caption_->setName("caption");
    caption_->text = appName;
    caption_->caption = appName;
    caption_->mouseEnabled = false;
    caption_->bounds = {0, 0, PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X / 2,
                        1.2 * CAPTION_TEXT_HEIGHT};
    caption_->y = PromotionConst::APP_ITEM_HEIGHT + 2;
    addChild(caption_);
    logo_->addEventListener(rt::events::MouseDown, {"onTap", this}, [this](rt::Event&) { onTap(); });
}

void PromotionAppItem::onTap() {
    ShareUtil::gotoMarket(id);
}

}  // namespace fw

/*
 * Turns the downloaded promotion list into a row of icons. initialize() requests the list,
 * onList() checks its entries and starts an icon for each accepted one, and onLogoLoaded() places
 * an icon once its picture is in. show_topCenter() may attach the bar before the logos arrive,
 * because late icons join the same container.
 */
#include "model/promotion_util_ios.h"

#include "app/root.h"
#include "model/config_server.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/promotion_app_item.h"
#include "model/promotion_const.h"
#include "runtime/runtime.h"
#include "runtime/web.h"
#include "utils/log.h"
#include "utils/value_conversion.h"

namespace fw {
namespace {

// 64 + 6 = 70 points from one icon's left edge to the next.
constexpr double kCell = PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X;

// The id names the logo's folder and the store page: only a plain id may, and never one of dots
// alone, which a server would read as a folder of its own or the one above.
bool usableId(const std::string& id) {
    // For ".." the search finds no other character and gives npos, so the id is refused; "a.b"
    // passes this half of the test.
    return GameURLs::isPlainId(id) && id.find_first_not_of('.') != std::string::npos;
}

}  // namespace

PromotionUtil_IOS::PromotionUtil_IOS() : container_(std::make_shared<rt::Container>()) {
    container_->setName("promotion");
}

PromotionUtil_IOS::~PromotionUtil_IOS() = default;

void PromotionUtil_IOS::initialize() {
    const bool ios = LibConsts.isIOS;
    const std::string url =
        promotionListAddress(ios ? GameURLs::APPLE_APP_ID : GameURLs::PLAY_APP_ID, ios);
    rt::Runtime::current().service<rt::WebClient>().loadText(
        url, lifetime_.guard([this](const std::string& text) { onList(text); }),
        lifetime_.guard([url](const std::string& message) {
            Log::traced("PromotionUtil_IOS", "list failed", url, message);
        }),
        rt::WebClient::Judge::ByBody);
}

void PromotionUtil_IOS::onList(const std::string& text) {
    auto parsed = rt::parseJson(text);
    if (!parsed) {
        Log::traced("PromotionUtil_IOS", "list", parsed.error);
        return;
    }
    const rt::Json& doc = *parsed.value;
    if (!doc.is_object() || !doc.contains("apps")) return;
    // Set before any logo is in, so the bar can be shown while icons are still loading.
    loadJsonComplete_ = true;
    const rt::Json& list = doc["apps"];
    if (!list.is_array()) {
        Log::error("PromotionUtil_IOS", "\"apps\" is not a list");
        return;
    }
    for (const rt::Json& entry : list) {
        // Counts accepted entries only; those skipped for their id do not use up a place.
        if (apps_.size() == MAX_APPS) {
            Log::error("PromotionUtil_IOS", "more than", MAX_APPS, "apps; the rest skipped");
            break;
        }
        const rt::Json* id = entry.is_object() && entry.contains("id") ? &entry["id"] : nullptr;
        const std::string idText = id ? toText(*id).value_or("") : "";
        if (!usableId(idText)) {
            Log::error("PromotionUtil_IOS", "app skipped; its id is not a plain store id:",
                       rt::writeJson(id ? *id : rt::Json()));
            continue;
        }
        apps_.push_back(entry);
        auto item = std::make_shared<PromotionAppItem>();
        // The listener is held by the item itself, so it captures a raw pointer; a shared_ptr
        // would make the item own itself and never be freed.
        item->addEventListener(PromotionAppItem::LOGO_LOADED, {"onLogoLoaded", this},
                               [this, raw = item.get()](rt::Event&) { onLogoLoaded(*raw); });
        // Comes after the listener is added, so that no logo can be announced before someone
        // listens.
        item->init(entry);
        items_.push_back(std::move(item));
    }
}

void PromotionUtil_IOS::onLogoLoaded(PromotionAppItem& item) {
    // The place follows from index, which counts from 1, and not from the order of arrival: index
    // 3 gives (3 - 1) * 70 = 140.
    item.x = (item.index - 1.0) * kCell;
    item.y = 0;
    item.show();
    container_->addChild(item.shared_from_this());
}

void PromotionUtil_IOS::show_topCenter(double y) {
    if (!loadJsonComplete_) return;
    // Built at the first showing only; later calls change just the height. The width counts
    // accepted entries whether or not their logos came: 5 apps give 350 points, and on a design
    // width of 640 the bar starts at x = 145.
    if (!background_) {
        const double width = static_cast<double>(apps_.size()) * kCell;
        background_ = std::make_shared<RoundedRect>();
        background_->setName("background");
        background_->color = 0x000000;
        background_->alpha = 0.25;
        background_->cornerEllipse = 10;
        background_->bounds = {0, 0, width, PromotionConst::APP_ITEM_HEIGHT + 26};
        background_->y = -5;
        // Index 0 puts the background behind icons that were added earlier.
        container_->addChildAt(background_, 0);
        container_->x = (LibConsts.WIDTH_DESIGN - width) / 2;
    }
    container_->y = y == DEFAULT_Y ? TOP_Y : y;
    if (LibConsts.root) LibConsts.root->addChild(container_);
    Log::traced("PromotionUtil_IOS", "show_topCenter", container_->x, container_->y);
}

}  // namespace fw

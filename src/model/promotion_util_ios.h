#pragma once
// The cross-promotion strip: a bar of app icons from the maker's promotion list, centred at the
// top of the game. It fetches the list once, makes one icon per entry, and lays each icon out as
// its logo arrives; the bar can only be shown once the list has been read.
#include <memory>
#include <vector>

#include "runtime/display.h"
#include "runtime/json.h"
#include "utils/lifetime.h"

namespace fw {

class PromotionAppItem;

// The bar's background: a filled rectangle with rounded corners.
class RoundedRect : public rt::DisplayObject {
  public:
    std::uint32_t color = 0x000000;
    double cornerEllipse = 0;
};

class PromotionUtil_IOS {
  public:
    // No position given to show_topCenter: the bar's default top.
    static constexpr double DEFAULT_Y = -999;
    static constexpr double TOP_Y = 10;
    // More entries than this are not shown: a list from the network must not make a request per
    // entry without bound.
    static constexpr size_t MAX_APPS = 32;

    PromotionUtil_IOS();
    ~PromotionUtil_IOS();
    PromotionUtil_IOS(const PromotionUtil_IOS&) = delete;
    PromotionUtil_IOS& operator=(const PromotionUtil_IOS&) = delete;

    // Requests the promotion list.
    void initialize();
    // Shows the bar at the top centre of the root; nothing until the list has been read.
    void show_topCenter(double y = DEFAULT_Y);

    bool loadJsonComplete() const { return loadJsonComplete_; }
    const std::vector<rt::Json>& apps() const { return apps_; }
    const std::vector<std::shared_ptr<PromotionAppItem>>& items() const { return items_; }
    const rt::Container& container() const { return *container_; }
    const RoundedRect* background() const { return background_.get(); }

  private:
    void onList(const std::string& text);
    void onLogoLoaded(PromotionAppItem& item);

    std::vector<rt::Json> apps_;
    std::vector<std::shared_ptr<PromotionAppItem>> items_;
    std::shared_ptr<rt::Container> container_;
    std::shared_ptr<RoundedRect> background_;
    bool loadJsonComplete_ = false;
    Lifetime lifetime_;
};

}  // namespace fw

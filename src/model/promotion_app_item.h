#pragma once
// One icon of the promotion strip: the promoted app's logo, loaded from the configuration
// server, with its name below; a tap on the logo opens the app's store page. It tells the strip
// by "logoLoaded" when its logo is in, and only then can it show.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display.h"
#include "runtime/image.h"
#include "runtime/json.h"
#include "utils/lifetime.h"

namespace fw {

class PromotionAppItem : public rt::Container {
  public:
    static constexpr std::string_view LOGO_LOADED = "logoLoaded";
    // The caption's line: the text's height in points before the field's margin.
    static constexpr double CAPTION_TEXT_HEIGHT = 12;

    int index = 1;
    std::string id;
    std::string appName;
    std::string logoUrl;
    bool loaded = false;

    // Reads one entry of the promotion list and starts loading the logo.
    void init(const rt::Json& entry);
    // Puts the logo and, the first time, its caption and tap listener in place; nothing before
    // the logo is in.
    void show();

    const rt::Container* logo() const { return logo_.get(); }
    const rt::TextField* caption() const { return caption_.get(); }

  private:
    void onLogo(const rt::Image& image);
    void onTap();

    std::shared_ptr<rt::Container> logo_;
    std::shared_ptr<rt::TextField> caption_;
    Lifetime lifetime_;
};

}  // namespace fw

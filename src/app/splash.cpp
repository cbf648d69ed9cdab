#include "app/splash.h"

namespace fw {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr std::uint32_t kBackground = 0xFF14202E;
constexpr std::uint32_t kBand = 0xFFD9962F;

}  // namespace

std::shared_ptr<rt::Bitmap> makeSplashPicture(const std::string& title) {
    auto data = std::make_shared<rt::BitmapData>(kWidth, kHeight, kBackground);
    // A band across the lower third, under the title.
    data->fillRect({0, kHeight * 0.66, double(kWidth), kHeight * 0.06}, kBand);
    auto picture = std::make_shared<rt::Bitmap>(data);
    picture->setName("splash");
    picture->caption = title;
    return picture;
}

}  // namespace fw

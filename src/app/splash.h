#pragma once
// The start-up picture that covers the screen while the game starts beneath it: a full-screen
// picture in the app's colours with its title, drawn here rather than shipped as a file.
#include <memory>
#include <string>

#include "runtime/bitmap.h"

namespace fw {

// Its pixels are a small picture; the root stretches it over the stage.
std::shared_ptr<rt::Bitmap> makeSplashPicture(const std::string& title);

}  // namespace fw

#pragma once
// The UI language as the platform gives it ("en", "zh-CN", "ru"...). Localised texts compare it
// exactly, and "zh-CN" alone counts as China.
#include <string>

namespace fw {

class LocationUtil {
  public:
    static std::string language();
    static bool isLocatedInChina();
};

}  // namespace fw

#pragma once
// The manufacturer tests of the platform: Apple devices report a manufacturer text holding
// "iOS", Android devices one holding "Android".
namespace fw {

class Mobile {
  public:
    static bool isIOS();
    static bool isAndroid();
};

}  // namespace fw

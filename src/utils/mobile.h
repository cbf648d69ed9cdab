#pragma once
// The manufacturer test of the platform: Apple devices report a manufacturer text holding "iOS".
namespace fw {

class Mobile {
  public:
    static bool isIOS();
};

}  // namespace fw

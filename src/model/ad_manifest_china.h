#pragma once
// The ad manifest's defaults for a device whose UI language is "zh-CN": the same fields, with
// the Chinese networks and links in place of the global ones. It only serves to build the China
// default document.
#include "model/ad_manifest.h"

namespace fw {

class AdManifest_china : public AdManifest {
  public:
    AdManifest_china();
};

}  // namespace fw

#pragma once
// Our stand-in for the Baidu ad library: keys first, banners at its own two anchors (0 top
// centre, 1 bottom centre) or at a point, and interstitials, reported under the AdEvent names.
#include <optional>
#include <string>

#include "platform/headless/sim/simulated_network.h"

namespace headless::sim {

class BaiduNetwork final : public SimulatedNetwork {
public:
    explicit BaiduNetwork(SimulatedAds& owner);

    const std::optional<std::string>& firstKey() const { return id1_; }
    const std::optional<std::string>& secondKey() const { return id2_; }

protected:
    rt::Json answer(const std::string& function, const std::vector<rt::Json>& args) override;
    bool isKey(const std::string& function, size_t) const override { return function == "setKeys"; }
    void forgetInits() override {
        id1_.reset();
        id2_.reset();
    }
    bool autoLoadSucceeds(AdKind) const override { return id1_ && !id1_->empty(); }

private:
    bool keyed(const std::string& function);

    std::optional<std::string> id1_;
    std::optional<std::string> id2_;
};

}  // namespace headless::sim

#pragma once
// The Chartboost device library: interstitials and a more-apps page after one init with the
// app id and signature; it has no banners.
#include <optional>
#include <string>

#include "platform/headless/sim/simulated_network.h"

namespace headless::sim {

class ChartboostNetwork final : public SimulatedNetwork {
public:
    explicit ChartboostNetwork(SimulatedAds& owner);

    // The app id and signature of the init, once it has gone out.
    const std::optional<std::string>& appId() const { return appId_; }
    const std::optional<std::string>& appSignature() const { return appSignature_; }

protected:
    rt::Json answer(const std::string& function, const std::vector<rt::Json>& args) override;
    // The app id and signature of the init.
    bool isKey(const std::string& function, size_t) const override { return function == "initInterstitial"; }
    void forgetInits() override {
        appId_.reset();
        appSignature_.reset();
    }
    bool autoLoadSucceeds(AdKind) const override { return appId_ && !appId_->empty(); }

private:
    bool inited(const std::string& function);

    std::optional<std::string> appId_;
    std::optional<std::string> appSignature_;
};

}  // namespace headless::sim

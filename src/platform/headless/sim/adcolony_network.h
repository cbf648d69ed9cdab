#pragma once
// Our stand-in for the AdColony video library. After its configuration it loads videos for the
// configured zone by itself, one after another, and reports with the level "AdColony" and the
// codes "AdAvailabilityChange|true|ZONE" (or false), "AdStarted", and "AdFinished|true" (watched
// to the end) or "AdFinished|false".
#include <optional>
#include <string>

#include "platform/headless/sim/simulated_network.h"

namespace headless::sim {

class AdColonyNetwork final : public SimulatedNetwork {
public:
    explicit AdColonyNetwork(SimulatedAds& owner);

    // The video now playing ends; false when none is playing.
    bool finishVideo(bool watched);
    bool close(AdKind kind) override;

    const std::optional<std::string>& zone() const { return zone_; }
    const std::optional<std::string>& appId() const { return appId_; }
    const std::optional<std::string>& appVersion() const { return appVersion_; }

protected:
    rt::Json answer(const std::string& function, const std::vector<rt::Json>& args) override;
    // The app id and the zone of the configure call, and the zone every later call names.
    bool isKey(const std::string& function, size_t index) const override {
        return function == "configure" ? index >= 1 : function != "isSupported";
    }
    void forgetInits() override {
        appVersion_.reset();
        appId_.reset();
        zone_.reset();
    }
    void reportLoad(AdKind kind, bool ok) override;
    void reportShown(AdKind kind) override;
    void reportClosed(AdKind) override {}
    void autoClose(AdKind) override { finishVideo(true); }

private:
    bool forZone(const std::string& function, const std::vector<rt::Json>& args);

    std::optional<std::string> appVersion_;
    std::optional<std::string> appId_;
    std::optional<std::string> zone_;
};

}  // namespace headless::sim

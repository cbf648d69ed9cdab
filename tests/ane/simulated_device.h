/*
 * Installs the simulated ad networks into the runtime during set-up, so a test can drive the
 * wrappers, move the clock by hand and look into the networks through one pointer. The recorder
 * subscribes to a wrapper and keeps the type and data of what arrives, for comparison once the
 * clock has moved.
 */
#pragma once
// A runtime whose device has the simulated ad libraries, and a recorder of wrapper events.
#include <gtest/gtest.h>

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/sim/adcolony_network.h"
#include "platform/headless/sim/baidu_network.h"
#include "platform/headless/sim/banner_network.h"
#include "platform/headless/sim/chartboost_network.h"
#include "platform/headless/sim/simulated_ads.h"
#include "runtime/fixture.h"

namespace adtest {

using headless::sim::AdKind;
using headless::sim::AdMode;
using headless::sim::AdState;

class SimulatedDeviceTest : public rt::testing::RuntimeTest {
protected:
    headless::sim::SimulatedAds* ads = nullptr;

    // The base set-up has to run first, because the install dereferences the runtime it leaves
    // behind.
    void SetUp() override {
        RuntimeTest::SetUp();
        ads = &headless::sim::SimulatedAds::install(*runtime);
    }
    void nextFrame() { runtime->runFrame(); }
    void wait(double ms) { runtime->advance(ms); }
    void useIos(const std::string& os) {
        runtime->device().manufacturer = "Adobe iOS";
        runtime->device().os = os;
    }
};

// The events a dispatcher sent, in order.
struct EventRecorder {
    struct Seen {
        std::string type;
        std::any data;
    };
    std::vector<Seen> seen;

    // The listener holds this recorder by address, so the recorder must not move or be destroyed
    // while the source can still send one of these types.
    void listen(rt::EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (auto type : types)
            source.addEventListener(type, {"recorder", this}, [this](rt::Event& e) { seen.push_back({e.type(), e.data}); });
    }
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& s : seen) out.push_back(s.type);
        return out;
    }
};

}  // namespace adtest

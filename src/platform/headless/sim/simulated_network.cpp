/*
 * Runs the state machine that the simulated networks share. A call is recorded and traced, then
 * handed to the subclass's answer, which moves an ad kind along with startLoad, showLoaded,
 * putUpBanner or takeDown. These change state through setState, which also swaps the slot's timer,
 * so that in automatic mode the next step follows by itself. Ads going up or down are reported to
 * the owner first, and the status event goes to the app afterwards.
 */
#include "platform/headless/sim/simulated_network.h"

#include "platform/headless/sim/simulated_ads.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace headless::sim {
namespace {

// 'r' also accepts integers, so 3 passes both as 'i' and as 'r', while 3.5 passes only as 'r'. An
// unknown letter matches nothing and so ends as a violation in argsAre.
bool hasKind(const rt::Json& v, char kind) {
    switch (kind) {
        case 'i': return v.is_number_integer();
        case 'r': return v.is_number();
        case 's': return v.is_string();
        case 'b': return v.is_boolean();
    }
    return false;
}

// The callback names of a kind: "onInterstitial" + "Receive" and so on.
std::string eventName(AdKind kind, std::string_view what) {
    switch (kind) {
        case AdKind::Banner: return "onBanner" + std::string(what);
        case AdKind::MoreApps: return "onMoreApp" + std::string(what);
        // Video lands here too, so a network with other names for its video events has to override
        // the report methods.
        default: return "onInterstitial" + std::string(what);
    }
}

}  // namespace

SimulatedNetwork::SimulatedNetwork(SimulatedAds& owner, std::string name, std::string extensionId)
    : owner_(owner), name_(std::move(name)), extensionId_(std::move(extensionId)) {}

SimulatedNetwork::~SimulatedNetwork() = default;

rt::Json SimulatedNetwork::call(rt::ExtensionContext& context, const std::string& function,
                                const std::vector<rt::Json>& args) {
    // An expired context locks to null, so a new context counts as new even if it was allocated at
    // the old one's address. The very first context forgets nothing, since nothing was initialised
    // before it.
    if (context_.lock().get() != &context) {
        if (hadContext_) forgetInits();
        // Must be set before answer runs, because sendStatus delivers to this context.
        context_ = context.weak_from_this();
        hadContext_ = true;
    }
    calls_.push_back({function, args, rt::Runtime::current().nowMs()});
    rt::traceEffect("ad", name_ + " " + function + " " + shownArgs(function, args));
    return answer(function, args);
}

std::string SimulatedNetwork::shownArgs(const std::string& function, const std::vector<rt::Json>& args) const {
    // Masks a copy, so the recorded call keeps the arguments as they came.
    std::vector<rt::Json> shown = args;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].is_string() && isKey(function, i)) shown[i] = rt::masked(shown[i].get<std::string>());
    return rt::writeJson(rt::Json(shown));
}

std::vector<std::string> SimulatedNetwork::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls_) names.push_back(c.function);
    return names;
}

void SimulatedNetwork::violation(const std::string& what) {
    violations_.push_back(what);
    rt::traceEffect("ad", "violation: " + name_ + " " + what);
}

bool SimulatedNetwork::argsAre(const std::string& function, const std::vector<rt::Json>& args,
                               std::string_view kinds) {
    // The count is compared first, which keeps kinds[i] in range. With kinds "si", ("a", 3)
    // passes, ("a", 3.5) fails on its second argument and ("a") fails on the count.
    bool ok = args.size() == kinds.size();
    for (size_t i = 0; ok && i < args.size(); ++i) ok = hasKind(args[i], kinds[i]);
    if (!ok) violation(function + " with arguments " + shownArgs(function, args) + ", expected (" + std::string(kinds) + ")");
    return ok;
}

void SimulatedNetwork::sendStatus(std::string code, std::string level) {
    // The context is held weakly: an event for an app instance that is already gone is dropped.
    if (auto context = context_.lock()) context->sendStatus(std::move(code), std::move(level));
}

void SimulatedNetwork::setState(AdKind kind, AdState state) {
    // The old timer goes before the state changes. arm overwrites the timer id, so a timer left
    // running could no longer be cancelled and would act on the new state.
    disarm(kind);
    slots_[index(kind)].state = state;
    arm(kind);
}

void SimulatedNetwork::startLoad(AdKind kind) {
    if (state(kind) == AdState::Idle) setState(kind, AdState::Loading);
}

bool SimulatedNetwork::finishLoad(AdKind kind, bool ok) {
    // A second finish of the same load, or one for a kind that is not loading, changes nothing and
    // sends no event.
    if (state(kind) != AdState::Loading) return false;
    setState(kind, ok ? AdState::Loaded : AdState::Idle);
    reportLoad(kind, ok);
    return true;
}

bool SimulatedNetwork::showLoaded(AdKind kind) {
    if (state(kind) != AdState::Loaded) return false;
    ShownAd ad;
    ad.kind = kind;
    ad.network = name_;
    // Filled before the state becomes Showing, because takeDown dereferences shown on the strength
    // of that state alone.
    slots_[index(kind)].shown = ad;
    setState(kind, AdState::Showing);
    owner_.adShown(ad);
    reportShown(kind);
    return true;
}

void SimulatedNetwork::putUpBanner(ShownAd ad) {
    // The owner sees the old banner close before the new one appears, but the app gets no
    // "Dismiss" for a replaced banner. When no banner is up this does nothing.
    takeDown(AdKind::Banner);
    ad.kind = AdKind::Banner;
    ad.network = name_;
    slots_[index(AdKind::Banner)].shown = ad;
    setState(AdKind::Banner, AdState::Showing);
    owner_.adShown(ad);
    reportShown(AdKind::Banner);
}

void SimulatedNetwork::takeDown(AdKind kind, AdState next) {
    auto& slot = slots_[index(kind)];
    if (slot.state != AdState::Showing) return;
    // A copy, since the slot is emptied before the owner is told which ad closed.
    const ShownAd ad = *slot.shown;
    slot.shown.reset();
    setState(kind, next);
    owner_.adClosed(ad);
}

bool SimulatedNetwork::close(AdKind kind) {
    if (state(kind) != AdState::Showing) return false;
    takeDown(kind);
    reportClosed(kind);
    return true;
}

void SimulatedNetwork::reportLoad(AdKind kind, bool ok) {
    sendStatus(eventName(kind, ok ? "Receive" : "FailedReceive"), ok ? "" : "simulated load failure");
}

void SimulatedNetwork::reportShown(AdKind kind) { sendStatus(eventName(kind, "Present")); }

void SimulatedNetwork::reportClosed(AdKind kind) { sendStatus(eventName(kind, "Dismiss")); }

// States stay as they are, but a running delay starts over: a load 400 ms into its 500 ms waits
// another 500 ms. In scripted mode the timers are just dropped.
void SimulatedNetwork::applyMode() {
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::MoreApps, AdKind::Video}) {
        disarm(kind);
        arm(kind);
    }
}

// Expects no timer pending on the slot, so disarm comes first. Idle and loaded ads get no timer,
// and a shown banner stays up until something takes it down.
void SimulatedNetwork::arm(AdKind kind) {
    if (owner_.mode() != AdMode::Automatic) return;
    auto& slot = slots_[index(kind)];
    std::weak_ptr<SimulatedNetwork> self = weak_from_this();
    if (slot.state == AdState::Loading) {
        slot.timer = rt::Runtime::current().setTimeout(SimulatedAds::kLoadDelayMs, [self, kind] {
            if (auto net = self.lock()) {
                // This timer has already fired, so its id is cleared before finishLoad; otherwise
                // disarm, called from setState, would cancel a spent id.
                net->slots_[index(kind)].timer = 0;
                net->finishLoad(kind, net->autoLoadSucceeds(kind));
            }
        });
    } else if (slot.state == AdState::Showing && kind != AdKind::Banner &&
               !(owner_.display() && owner_.display()->playerCloses())) {
        slot.timer = rt::Runtime::current().setTimeout(SimulatedAds::kAutoCloseMs, [self, kind] {
            if (auto net = self.lock()) {
                net->slots_[index(kind)].timer = 0;
                net->autoClose(kind);
            }
        });
    }
}

void SimulatedNetwork::disarm(AdKind kind) {
    auto& slot = slots_[index(kind)];
    // Id 0 means that no timer is pending.
    if (slot.timer) rt::Runtime::current().clearTimeout(slot.timer);
    slot.timer = 0;
}

}  // namespace headless::sim

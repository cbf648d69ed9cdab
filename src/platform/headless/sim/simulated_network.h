#pragma once
// One simulated ad network's device library: a state per ad kind (idle, loading, loaded,
// showing), a record of every call, and the violations of calls a wrapper must never send.
// Every answer is a status event sent through the calling extension context, so it arrives
// in a later frame, never inside the call. In scripted mode loads wait for finishLoad and shown
// ads for close; in automatic mode loads end after a short delay of the clock and shown ads
// close after a few seconds unless a window shows them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/sim/ad_state.h"
#include "runtime/native_extension.h"
#include "runtime/timers.h"

namespace headless::sim {

class SimulatedAds;

struct RecordedCall {
    std::string function;
    std::vector<rt::Json> args;
    double atMs = 0;
};

class SimulatedNetwork : public rt::DeviceLibrary, public std::enable_shared_from_this<SimulatedNetwork> {
public:
    SimulatedNetwork(SimulatedAds& owner, std::string name, std::string extensionId);
    ~SimulatedNetwork() override;

    rt::Json call(rt::ExtensionContext& context, const std::string& function, const std::vector<rt::Json>& args) final;

    const std::string& name() const { return name_; }
    const std::string& extensionId() const { return extensionId_; }
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The names of the calls, in order.
    std::vector<std::string> callNames() const;
    const std::vector<std::string>& violations() const { return violations_; }
    AdState state(AdKind kind) const { return slots_[index(kind)].state; }
    // The ad of the kind now on the screen, if any.
    const std::optional<ShownAd>& shown(AdKind kind) const { return slots_[index(kind)].shown; }

    // The pending load of the kind arrives (ok) or fails; false when none is pending.
    bool finishLoad(AdKind kind, bool ok);
    // The player closes the shown ad of the kind; false when none is shown.
    virtual bool close(AdKind kind);
    // Arms or drops the automatic steps after a change of mode or of the display.
    void applyMode();

protected:
    // Answers one call; the call is already recorded.
    virtual rt::Json answer(const std::string& function, const std::vector<rt::Json>& args) = 0;
    // Whether argument `index` of the call is an id, key or signature, which the trace line of
    // the call shows masked (rt::masked).
    virtual bool isKey(const std::string& /*function*/, size_t /*index*/) const { return false; }
    // A new extension context is a new native instance: what the app initialised is forgotten.
    virtual void forgetInits() = 0;
    // The status events of each step; these defaults use the AdEvent callback names.
    virtual void reportLoad(AdKind kind, bool ok);
    virtual void reportShown(AdKind kind);
    virtual void reportClosed(AdKind kind);
    // What a load in automatic mode ends in (a load without an ad unit fails).
    virtual bool autoLoadSucceeds(AdKind) const { return true; }
    // What automatic mode does with a full-screen ad after a few seconds.
    virtual void autoClose(AdKind kind) { close(kind); }

    void violation(const std::string& what);
    // Whether the arguments have these kinds (i integer, r number, s text, b Boolean); records a
    // violation when not.
    bool argsAre(const std::string& function, const std::vector<rt::Json>& args, std::string_view kinds);
    void sendStatus(std::string code, std::string level = "");

    // Idle -> loading; a load already pending, a loaded or a shown ad is left alone.
    void startLoad(AdKind kind);
    // Loaded -> showing, full screen; false when nothing is loaded.
    bool showLoaded(AdKind kind);
    // A banner goes up at once, replacing one already shown.
    void putUpBanner(ShownAd ad);
    // Takes the shown ad of the kind off the screen, without a report.
    void takeDown(AdKind kind, AdState next = AdState::Idle);
    void setState(AdKind kind, AdState state);

    SimulatedAds& owner() { return owner_; }

private:
    struct Slot {
        AdState state = AdState::Idle;
        rt::TimerId timer = 0;
        std::optional<ShownAd> shown;
    };
    static size_t index(AdKind kind) { return static_cast<size_t>(kind); }
    // The arguments of a call as its lines show them: keys masked.
    std::string shownArgs(const std::string& function, const std::vector<rt::Json>& args) const;
    void arm(AdKind kind);
    void disarm(AdKind kind);

    SimulatedAds& owner_;
    std::string name_;
    std::string extensionId_;
    std::vector<RecordedCall> calls_;
    std::vector<std::string> violations_;
    std::array<Slot, 4> slots_;
    std::weak_ptr<rt::ExtensionContext> context_;
    bool hadContext_ = false;
};

}  // namespace headless::sim

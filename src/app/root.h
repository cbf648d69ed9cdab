#pragma once
// The application's display root and the framework's start-up. Constructing it sets up the
// stage and the device flags, brings the ad manifest into force and asks the server for a newer
// one, covers the screen with the splash, starts the framework's services and analytics, and
// installs the rules for leaving and returning to the app. The game's timeline derives from it;
// the framework knows the game only as this object.
#include <functional>
#include <memory>

#include "runtime/bitmap.h"
#include "runtime/display.h"
#include "utils/lifetime.h"

namespace fw {

class ManifestUtil_IOS;
class MovieMonitor;

class Root : public rt::MovieClip {
  public:
    // The game's own start-up, which fills the configuration record; it runs first, before
    // anything of the framework's start-up reads the record.
    using Configure = std::function<void(Root&)>;

    // No deactivation noted since the last interstitial of a return to the app.
    static constexpr double NO_DEACTIVATION = 2147483647;
    static constexpr int RATE_ON_LAUNCH_DELAY_MS = 6000;

    explicit Root(const Configure& configure = {});
    ~Root() override;

    // The splash picture until it is removed; the manifest loader reads its absence.
    std::shared_ptr<rt::Bitmap> splash;
    // The ad manifest loader, kept for the whole run; the level exits ask its in-game dialog.
    std::shared_ptr<ManifestUtil_IOS> manifest;
    double m_lastDeactiveTime = NO_DEACTIVATION;
    // The frame-rate overlay of a debug build on iOS.
    std::shared_ptr<MovieMonitor> monitor;

  protected:
    void initialize();
    void onDeactivate();
    void onActivate();
    void removeSplash();

  private:
    void showRateOnLauch();
    void setDeviceFlags();

    Lifetime lifetime_;
};

}  // namespace fw

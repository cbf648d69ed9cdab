/*
 * Builds the display root in a fixed order: the configure callback fills the LibConsts record,
 * then the stage, device flags, manifest, splash and services are set up from it. A delayed call
 * later takes the splash away and goes on to the promotion, banner and rating steps. Deactivation
 * and activation share m_lastDeactiveTime, which decides whether a return to the app asks for an
 * interstitial.
 */
#include "app/root.h"

#include <charconv>

#include "ads/ad_ios_util.h"
#include "app/splash.h"
#include "debug/movie_monitor.h"
#include "model/ad_manifest.h"
#include "model/game_flurry.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "runtime/app_lifecycle.h"
#include "runtime/runtime.h"
#include "runtime/sound_mixer.h"
#include "utils/delay.h"
#include "utils/device_util.h"
#include "utils/keyboard_manager.h"
#include "utils/log.h"
#include "utils/mobile.h"
#include "utils/rate_util_vorb_ane.h"
#include "utils/share_util.h"

namespace fw {
namespace {

// The major number of a dotted version ("10.3.1" gives 10); none when it does not begin with one.
std::optional<int> majorVersion(const std::string& version) {
    int major = 0;
    const char* end = version.data() + version.size();
    auto [p, ec] = std::from_chars(version.data(), end, major);
    // The parse stops at the first character that is not a digit: "10.3.1" stops on the dot and
    // passes, "7b" stops on a letter and gives none, and an empty string fails with an error code.
    if (ec != std::errc() || (p != end && *p != '.')) return std::nullopt;
    return major;
}

void setGlobalVolume(double volume) {
    auto& mixer = rt::Runtime::current().service<rt::SoundMixer>();
    // The whole transform is read and written back, so its other fields keep their values.
    rt::SoundTransform t = mixer.soundTransform();
    t.volume = volume;
    mixer.setSoundTransform(t);
}

}  // namespace

Root::Root(const Configure& configure) : rt::MovieClip(rt::Runtime::current().stageData().main()) {
    setName("root");
    if (configure) configure(*this);
    // A root started without the game (tests, tools) still has a stage and is the root.
    if (!LibConsts.stage) LibConsts.stage = &rt::Runtime::current().stage();
    if (!LibConsts.root) LibConsts.root = this;

    rt::Stage& stage = *LibConsts.stage;
    stage.align = rt::StageAlign::TopLeft;
    stage.scaleMode = rt::StageScaleMode::ExactFit;

    setDeviceFlags();

    manifest = std::make_shared<ManifestUtil_IOS>();
    manifest->initialize("");

    splash = makeSplashPicture(LibConsts.APP_NAME_EN);
    // The window draws the drawn splash over the placeholder when its art is there.
    splash->picture = "shell/splash";
    // The two axes scale separately: the picture is 200 pixels wide, so a stage 800 wide gives a
    // scaleX of 4.
    splash->scaleX = stage.stageWidth / splash->bitmapData()->width();
    splash->scaleY = stage.stageHeight / splash->bitmapData()->height();
    addChild(splash);

    initialize();
    GameFlurry::startSession();
}

Root::~Root() = default;

void Root::setDeviceFlags() {
    LibConsts.isIOS = Mobile::isIOS();
    const auto& device = rt::Runtime::current().device();
    if (LibConsts.isIOS && device.screenWidth > 0 && device.screenHeight > 0) {
        const double w = device.screenWidth;
        const double h = device.screenHeight;
        // The quotient is turned with the orientation, so 768 by 1024 in portrait and 1024 by 768
        // in landscape both give 0.75 for the exact comparison below.
        const double ratio = LibConsts.isLandscape ? h / w : w / h;
        LibConsts.isTablet = ratio == LibConsts.IOS_IPAD_RATE;
    }
    const auto words = DeviceUtil::osWords();
    // "iPhone OS 10.3.1" as three words gives os_version "10.3.1", major 10 and isIOS7 true. With
    // other or fewer words both fields keep what they held.
    if (words.size() >= 3 && words[0] + " " + words[1] == "iPhone OS") {
        LibConsts.os_version = words[2];
        const auto major = majorVersion(LibConsts.os_version);
        LibConsts.isIOS7 = major && *major >= 7;
    }
}

void Root::initialize() {
    ShareUtil::init();
    KeyboardManager::getInstance().initialize();
    RateUtil_vorb_ane::init();
    addEventListener(rt::events::Activate, {"onActivate", this}, [this](rt::Event&) { onActivate(); });
    addEventListener(rt::events::Deactivate, {"onDeactivate", this},
                     [this](rt::Event&) { onDeactivate(); });
    rt::Runtime::current().service<rt::SoundMixer>().setAudioPlaybackMode(
        rt::AudioPlaybackMode::Ambient);
    Delay::doIt(LibConsts.SPLASH_TIME, lifetime_.guard([this] { removeSplash(); }));
}

void Root::removeSplash() {
    // The picture leaves the display list before its pixels are disposed, so the stage does not
    // hold a picture without them.
    if (splash) {
        removeChild(*splash);
        splash->bitmapData()->dispose();
        splash.reset();
    }
    if (LibConsts.isDebug && LibConsts.isIOS) {
        monitor = MovieMonitor::create();
        if (monitor) addChild(monitor);
    }
    // LibConsts.manifest has to be set by the time the splash ends, since it is dereferenced here.
    const AdManifest& m = *LibConsts.manifest;
    if (m.is_show_promotion_on_start) manifest->tryPromotion(false);
    if (m.is_show_banner_on_game_view) {
        LibConsts.SCALE_Y = LibConsts.SCALE_Y_DEFAULT;
        // The flag is shared by the whole class, so the banner is requested here only if it has
        // not been set before; the vertical scale below is applied either way.
        if (!ManifestUtil_IOS::is_already_show_banner_at_first) {
            ManifestUtil_IOS::is_already_show_banner_at_first = true;
            ads::AdIosUtil::getInstance().showBannerAd(true);
        }
        scaleY = LibConsts.SCALE_Y;
    }
    // The 6000 ms start when the splash goes, so the rating step comes SPLASH_TIME plus 6000 ms
    // after initialize().
    Delay::doIt(RATE_ON_LAUNCH_DELAY_MS, lifetime_.guard([this] { showRateOnLauch(); }));
}

void Root::showRateOnLauch() {
    RateUtil_vorb_ane::onAppActivate();
}

void Root::onDeactivate() {
    Log::traced("Root", "onDeactivate");
    LibConsts.isActvated = false;
    m_lastDeactiveTime = rt::Runtime::current().nowMs();
    setGlobalVolume(0);
}

void Root::onActivate() {
    Log::traced("Root", "onActivate");
    LibConsts.isActvated = true;
    // With no deactivation noted the difference is far below zero: at a clock of 5000 ms it is
    // -2147478647. Leaving at 10000 and returning at 70000 gives 60000 to compare with the
    // interval.
    if (rt::Runtime::current().nowMs() - m_lastDeactiveTime >=
        LibConstsRecord::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE) {
        // Forgetting the time keeps a further activation, with no deactivation between, from
        // asking for a second interstitial.
        m_lastDeactiveTime = NO_DEACTIVATION;
        ads::AdIosUtil::getInstance().showInterstitialAd();
    }
    rt::Runtime::current().service<rt::AppLifecycle>().setSystemIdleMode(
        rt::SystemIdleMode::KeepAwake);
    setGlobalVolume(1);
}

}  // namespace fw

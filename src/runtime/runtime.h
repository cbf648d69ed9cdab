#pragma once
// The application loop and everything it owns: the stage, the clock, timers, the queue of
// results from outside (web replies, native-extension status events), input and save stores.
// One thread; per displayed frame: due timers, queued results, input, clip playheads and frame
// scripts, per-frame listeners, then drawing. On the virtual clock timers also run between frames
// at their own time, and input comes at the time the run has reached.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/device.h"
#include "runtime/display.h"
#include "runtime/native_extension.h"
#include "runtime/save_store.h"
#include "runtime/stage_data.h"
#include "runtime/timers.h"

namespace rt {

// What the player or the device does, queued and delivered in the input phase of a frame.
struct Input {
    enum class Type { Press, Move, Release, Leave, Enter, Key, Activate, Deactivate };
    Type type;
    // Pointer inputs, and Enter: where the pointer came back over the stage.
    double x = 0;
    double y = 0;
    int keyCode = 0;
};

struct RuntimeOptions {
    std::filesystem::path dataDir;   // save stores
    bool dataOutlivesRun = true;     // false: the folder goes with the run; saves skip the disk flushes
    std::filesystem::path assetDir;  // assets/ (stage data under stage/)
    bool virtualClock = true;        // headless: time moves only when told
    bool drawsPictures = false;      // the window: pictures too heavy to draw are refused at the start
    // The device, as the command line gives it.
    std::string os = "android";  // android | ios
    std::string lang = "en";     // UI-language code
    std::string arch = "ARM";    // processor architecture
    std::string osVersion;       // empty: iOS "7.0.4", Android kernel "3.4.0-perf"
    std::string model;           // Apple model identifier such as "iPad2,5"; empty: "iPhone6,1"
    std::string manufacturer;    // in place of the platform's own text; empty: the platform's
    int screenWidth = 0;         // full screen in pixels; 0: the platform's usual
    int screenHeight = 0;
    std::filesystem::path settings;  // settings file in place of the shipped one
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running runtime; there is one at a time (tests make a fresh one for each case).
    static Runtime& current();
    static bool exists();

    const RuntimeOptions& options() const { return options_; }
    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stagePtr() { return stage_; }
    StageData& stageData() { return stageData_; }
    InstanceUses& instanceUses() { return uses_; }
    SaveStores& stores() { return *stores_; }
    TimerQueue& timers() { return timers_; }
    DeviceFacts& device() { return device_; }
    ExtensionRegistry& extensions() { return extensions_; }

    // One object of each service type per runtime (sound mixer, web client, link opener...),
    // made on first use and dropped with the runtime.
    template <class T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    // The service of that type if it was made, else null: for hooks that must not make it.
    template <class T>
    T* findService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Runs fn in the queue phase of every frame (a service polling for finished work).
    void addPoller(std::function<void()> fn) { pollers_.push_back(std::move(fn)); }

    // Milliseconds since the application started: on the virtual clock the exact time reached,
    // between frames too; on the real clock the time set for the frame being run.
    double nowMs() const { return static_cast<double>(nowUs_) / 1000.0; }
    std::int64_t nowUs() const { return nowUs_; }

    TimerId setTimeout(double delayMs, std::function<void()> fn);
    void clearTimeout(TimerId id) { timers_.cancel(id); }

    // Delivers fn in the next frame's queue phase, never inside this call.
    void post(std::function<void()> fn);
    void queueInput(Input input) { inputs_.push_back(input); }
    // Delivers an input at once, at the time the clock stands at (the headless runner's taps).
    void deliverNow(const Input& input) { deliverInput(input); }

    // Runs one displayed frame at the current time.
    void runFrame();
    // Virtual clock: advances by ms, running a frame at each frame period that falls within and
    // each timer at its due time, in time order (a timer due with a frame runs in its timer
    // phase); the clock then stands at the end of the wait.
    void advance(double ms);
    // Real clock: sets the time (microseconds since start) before a frame.
    void setTime(std::int64_t nowUs) { nowUs_ = nowUs; }
    // When the next frame falls due: frames keep an exact cadence from the last rate change.
    std::int64_t nextFrameUs();
    std::uint64_t frameCount() const { return frames_; }

    // Called after each frame (the window draws here).
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    // Asks for the screen to be drawn as soon as the input being delivered has been handled,
    // not at the end of the frame, so that what a drag draws shows at once. Asked elsewhere,
    // the frame's own drawing serves.
    void requestRedraw() { redrawRequested_ = true; }
    // How many times the screen was drawn early on such a request.
    std::uint64_t immediateRedraws() const { return immediateRedraws_; }
    // On: a request made while a frame delivers its queued input waits for the frame's own
    // drawing, so that a frame is drawn once however many inputs it brings (the window). Input
    // delivered at once between frames still draws at once.
    void setCoalesceRedraws(bool on) { coalesceRedraws_ = on; }
    // Called before each frame's timers; a headless run waits here for web replies.
    void setBeforeFrameHook(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

    // The object that took the last press, for pointer capture in the window.
    DisplayObject* pressedTarget() const { return pressed_.lock().get(); }

    // Whether the application asked to exit, and with which code.
    void exit(int code);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // Flushes every open store; the loop calls it when the application ends.
    void shutdown();

private:
    void deliverInput(const Input& in);
    void dispatchInput(const Input& in);
    void dispatchPointer(std::string_view type, Point p);

    RuntimeOptions options_;
    std::shared_ptr<Stage> stage_;
    StageData stageData_;
    InstanceUses uses_;
    std::unique_ptr<SaveStores> stores_;
    TimerQueue timers_;
    DeviceFacts device_;
    ExtensionRegistry extensions_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::function<void()>> pollers_;
    std::deque<std::function<void()>> posted_;
    std::deque<Input> inputs_;
    std::int64_t nowUs_ = 0;
    std::int64_t epochUs_ = 0;
    std::uint64_t epochFrames_ = 0;
    double epochRate_ = 0;
    std::uint64_t frames_ = 0;
    std::function<void()> draw_;
    std::function<void()> beforeFrame_;
    std::weak_ptr<DisplayObject> pressed_;
    bool redrawRequested_ = false;
    bool coalesceRedraws_ = false;
    bool inFrameInput_ = false;
    std::uint64_t immediateRedraws_ = 0;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    bool shutDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace rt

#pragma once
// Runs the application headless: a runtime on a virtual clock, the authored stage data, the
// root object made by a factory, and restarts that keep the data folder.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace headless {

// Makes the application's root object and puts it on the stage.
using RootFactory = std::function<std::shared_ptr<rt::MovieClip>(rt::Runtime&)>;

// The bare game timeline: the authored frames with no behaviour of their own.
std::shared_ptr<rt::MovieClip> makeTimelineRoot(rt::Runtime& runtime);

// Makes the data folder when it is missing; an error text when the save stores could not be
// written there, so that a run is refused rather than lose every save.
std::optional<std::string> checkDataFolder(const std::filesystem::path& dir);

class AppHost {
public:
    AppHost(rt::RuntimeOptions options, RootFactory factory);
    ~AppHost();

    // Starts the application; an error text when the data folder cannot be written or the stage
    // data or the start-up check fails.
    std::optional<std::string> start();
    // Ends the run as the device would (stores flushed and kept) and starts again.
    std::optional<std::string> restart();
    void stop();

    rt::Runtime& runtime() { return *runtime_; }
    bool running() const { return runtime_ != nullptr; }
    rt::MovieClip& root() { return *root_; }
    const rt::RuntimeOptions& options() const { return options_; }

    // Names by which scripts address save stores ("progress" -> the game's store name).
    void aliasStore(std::string alias, std::string storeName) { aliases_[alias] = storeName; }
    std::string storeName(const std::string& nameOrAlias) const;

    // Called after each start, so that later layers can find their objects.
    void onStart(std::function<void(AppHost&)> hook) { startHooks_.push_back(std::move(hook)); }

private:
    rt::RuntimeOptions options_;
    RootFactory factory_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::shared_ptr<rt::MovieClip> root_;
    std::map<std::string, std::string> aliases_;
    std::vector<std::function<void(AppHost&)>> startHooks_;
};

}  // namespace headless

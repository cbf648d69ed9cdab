#include "platform/headless/app_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/settings.h"
#include "model/static_state.h"
#include "platform/headless/device_setup.h"
#include "runtime/web.h"

namespace headless {

namespace {
// How long a headless frame waits in real time for each web request before letting it run late.
constexpr std::chrono::seconds kWebWaitPerRequest{10};
}  // namespace

std::shared_ptr<rt::MovieClip> makeTimelineRoot(rt::Runtime& runtime) {
    auto root = std::make_shared<rt::MovieClip>(runtime.stageData().main());
    root->setName("root");
    runtime.stage().addChild(root);
    return root;
}

std::optional<std::string> checkDataFolder(const std::filesystem::path& dir) {
    const std::string refused = "the data folder " + dir.string() + " cannot be written: ";
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) return refused + "it is not a folder";
    std::filesystem::create_directories(dir, ec);
    if (ec) return refused + ec.message();
    // Writing is the only sure test: permissions do not tell for root or a read-only mount.
    const auto probe = dir / (".write-check.tmp" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return refused + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

AppHost::AppHost(rt::RuntimeOptions options, RootFactory factory)
    : options_(std::move(options)), factory_(std::move(factory)) {}

AppHost::~AppHost() { stop(); }

std::optional<std::string> AppHost::start() {
    if (!options_.dataDir.empty())
        if (auto err = checkDataFolder(options_.dataDir)) return err;
    // Each start is a fresh process as far as the framework's process-wide state goes.
    fw::resetStaticState();
    runtime_ = std::make_unique<rt::Runtime>(options_);
    setUpSimulatedDevice(*runtime_);
    // The virtual clock does not pass a frame while a reply is on its way, so runs repeat exactly.
    // A run that never asks the web never makes the client and pays one look-up per frame.
    if (options_.virtualClock)
        runtime_->setBeforeFrameHook([runtime = runtime_.get()] {
            if (auto* web = runtime->findService<rt::WebClient>()) web->waitForInFlight(kWebWaitPerRequest);
        });
    if (auto err = rt::StageData::load(options_.assetDir / "stage", runtime_->stageData(), options_.drawsPictures))
        return "stage data: " + *err;
    // The framework's deployment settings are read afresh at each start, before the root exists.
    if (auto err = fw::loadSettings(*runtime_)) return *err;
    root_ = factory_(*runtime_);
    if (!root_) return "no root object";
    const auto problems = runtime_->instanceUses().verify(runtime_->stageData());
    if (!problems.empty()) {
        std::string all = "authored content is missing what the code uses:";
        for (const auto& p : problems) all += "\n  " + p;
        return all;
    }
    for (auto& hook : startHooks_) hook(*this);
    return std::nullopt;
}

std::optional<std::string> AppHost::restart() {
    stop();
    return start();
}

void AppHost::stop() {
    if (!runtime_) return;
    runtime_->shutdown();
    root_.reset();
    runtime_.reset();
}

std::string AppHost::storeName(const std::string& nameOrAlias) const {
    auto it = aliases_.find(nameOrAlias);
    return it == aliases_.end() ? nameOrAlias : it->second;
}

}  // namespace headless

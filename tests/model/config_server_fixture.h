#pragma once
// The configuration server on 127.0.0.1 for framework tests: a real HTTP server serving the
// sample tree of server/, whose replies a test may replace path by path, and which keeps the path
// of every request. The fixture starts each test as the game would, against that server, on the
// headless device, and waits for web replies before each frame as headless runs do.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "model/framework_fixture.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/my_statistics.h"
#include "platform/headless/device_setup.h"
#include "runtime/json.h"
#include "runtime/loopback_http_server.h"
#include "runtime/raw_server.h"
#include "runtime/web.h"

namespace fw::testing {

class SampleServer {
  public:
    struct Reply {
        std::string body;
        std::string type = "application/json";
        int status = 200;
    };

    SampleServer() {
        http_.server.set_mount_point("/", (sourceDir() / "server").string());
        http_.server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            requests_.push_back(req.path);
            const auto it = replies_.find(req.path);
            if (it == replies_.end()) return httplib::Server::HandlerResponse::Unhandled;
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type);
            return httplib::Server::HandlerResponse::Handled;
        });
        // Enough threads for every logo of a long promotion list at once: an idle kept-alive
        // connection holds its thread.
        http_.server.new_task_queue = [] { return new httplib::ThreadPool(64); };
        http_.start();
    }

    std::string base() const { return http_.origin() + "/public/project/"; }
    void reply(const std::string& path, Reply r) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(r);
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int count(const std::string& path) const {
        int n = 0;
        for (const auto& p : requests())
            if (p == path) ++n;
        return n;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        replies_.clear();
        requests_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    // Last, so that serving stops before the replies it reads are gone.
    rt::testing::LoopbackHttpServer http_;
};

// A server that reads each request and closes the connection without a word.
class SilentServer {
  public:
    std::string base() const { return raw_.url() + "public/project/"; }

  private:
    rt::testing::RawServer raw_{rt::testing::RawServer::Mode::CloseAtOnce};
};

// An address where nothing listens: a port taken and given back at once.
inline std::string refusingBase() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/public/project/";
}

inline constexpr const char* kStoreName = "Vornet2_pramo_so";
inline constexpr const char* kAppId = "air.com.pramo.apps.Vornet2";
inline const std::string kManifestPath =
    std::string("/public/project/android/config/") + kAppId + ".manifest.json";
inline const std::string kChinaManifestPath =
    std::string("/public/project/android/config/") + kAppId + "_china.manifest.json";
inline const std::string kPromotionPath =
    std::string("/public/project/android/promotion/") + kAppId + ".json";

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The sample tree's text at a request path.
inline std::string sampleFile(const std::string& requestPath) {
    return readFile(sourceDir() / "server" / requestPath.substr(1));
}

// What the game writes into the configuration before the framework starts.
inline void configureLikeTheGame() {
    LibConsts.SHARED_OBJECT_NAME = kStoreName;
    LibConsts.APP_NAME_EN = "Vornet 2?";
    LibConsts.APP_NAME_CN = "Vornet 2";
    LibConsts.APP_NAME_TW = "Vornet 2";
    LibConsts.APP_NAME_RU = "Vornet 2?";
    LibConsts.APP_NAME_IT = "Vornet 2?";
    LibConsts.WIDTH_DESIGN = 800;
    LibConsts.SPLASH_TIME = 5000;
    LibConsts.statistics = std::make_shared<MyStatistics>();
    LibConsts.statistics->initialize();
    GameURLs::PLAY_APP_ID = kAppId;
}

// A settings file like the shipped one, naming another configuration server.
inline std::filesystem::path writeSettings(const std::filesystem::path& folder,
                                           const std::string& serverBase) {
    const auto path = folder / "settings.json";
    rt::Json s = *rt::parseJson(readFile(sourceDir() / "assets/settings.json")).value;
    s["configuration_server"] = serverBase;
    std::ofstream(path) << rt::writeJson(s);
    return path;
}

class ConfigServerTest : public rt::testing::WithSuiteServer<SampleServer, FrameworkTest> {
  protected:
    void SetUp() override {
        server->clear();
        serverBase = server->base();
        FrameworkTest::SetUp();
        prepare();
    }

    rt::RuntimeOptions options() override {
        rt::RuntimeOptions o = FrameworkTest::options();
        o.lang = lang;
        o.os = os;
        o.settings = writeSettings(folder.path, serverBase);
        return o;
    }

    // The device and the game's part of the configuration, as each start has them.
    void prepare() {
        headless::setUpSimulatedDevice(*runtime);
        runtime->setBeforeFrameHook(
            [this] { runtime->service<rt::WebClient>().waitForInFlight(std::chrono::seconds(10)); });
        configureLikeTheGame();
    }

    // Ends the run as the device would and starts the next one; the test's own objects of the
    // old run must be dropped first.
    void restartApp() {
        restart();
        prepare();
    }

    // Runs frames until the requests in flight have ended and their results are delivered.
    void settle() { runtime->advance(100); }

    rt::Json stored() {
        auto& store = runtime->stores().open(kStoreName);
        const rt::Json* v = store.get("game_ad_manifest");
        return v ? *v : rt::Json();
    }

    std::string serverBase;
    std::string lang = "en";
    std::string os = "android";
};

}  // namespace fw::testing

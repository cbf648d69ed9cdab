#pragma once
// HTTP servers on 127.0.0.1 for tests of web requests, each kept for a whole test suite.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <string>
#include <thread>

namespace rt::testing {

// An HTTP server on a free loopback port, served on a thread of its own from start() until it
// is destroyed. Its routes and settings are set before start().
class LoopbackHttpServer {
public:
    httplib::Server server;

    LoopbackHttpServer() = default;
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() {
        if (!thread_.joinable()) return;
        server.stop();
        thread_.join();
    }

    void start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // "http://127.0.0.1:<port>", to which request paths are added.
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    std::thread thread_;
};

// A fixture whose suite shares one Server, started before its first test and stopped after its
// last; requests to the loopback address skip any proxy the machine names.
template <class Server, class Base = ::testing::Test>
class WithSuiteServer : public Base {
protected:
    static void SetUpTestSuite() {
        ::setenv("no_proxy", "127.0.0.1", 1);
        server = new Server;
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    static inline Server* server = nullptr;
};

}  // namespace rt::testing

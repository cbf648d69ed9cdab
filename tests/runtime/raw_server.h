#pragma once
// A bare loopback server for tests of web requests that fail or end late.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace rt::testing {

// A listening socket of our own, for replies no proper server gives: the connection closed
// without a word, or a reply held back until the test lets it go.
class RawServer {
public:
    enum class Mode { CloseAtOnce, HoldReply };

    explicit RawServer(Mode mode) : mode_(mode) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len), 0);
        EXPECT_EQ(::listen(listen_, 4), 0);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        EXPECT_EQ(::pipe(wake_), 0);
        thread_ = std::thread([this] { run(); });
    }
    ~RawServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        EXPECT_EQ(::write(wake_[1], "x", 1), 1);
        thread_.join();
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    bool requestSeen() {
        std::lock_guard lock(mutex_);
        return requestSeen_;
    }

private:
    // Whether fd can be read; false once the server is being stopped.
    bool readable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(fds, 2, -1);
        return !(fds[1].revents & POLLIN);
    }
    void run() {
        while (readable(listen_)) {
            const int conn = ::accept(listen_, nullptr, nullptr);
            if (conn < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos && readable(conn)) {
                const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::unique_lock lock(mutex_);
            requestSeen_ = true;
            if (mode_ == Mode::HoldReply) {
                changed_.wait(lock, [this] { return released_ || stopping_; });
                // The client may have gone already; then the reply goes nowhere.
                const std::string reply =
                    "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate";
                if (released_) ::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(conn);
        }
    }

    Mode mode_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool stopping_ = false;
    bool requestSeen_ = false;
};

}  // namespace rt::testing

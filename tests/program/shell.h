#pragma once
// The program and other command lines run from a test through the shell, as a user would, or in
// the background with pipes to its standard input and output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace programtest {

// Runs a shell command line; its exit status (-1 when it did not run or did not exit), with its
// standard output and error in out.
inline int runShell(const std::string& command, std::string& out) {
    out.clear();
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program with arguments, likewise.
inline int runEscape(const std::string& args, std::string& out) {
    return runShell(std::string(ESCAPE_BINARY) + " " + args, out);
}

// The program running in the background: commands written to its standard input, its standard
// output and error read back. Killed at the end of the test if it is still running.
class Running {
public:
    // env: "NAME=value" sets a variable, "-NAME" removes it.
    Running(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            bool replaced = false;
            for (const auto& change : env) {
                const std::string name = change[0] == '-' ? change.substr(1) : change.substr(0, change.find('='));
                replaced = replaced || var.compare(0, name.size() + 1, name + "=") == 0;
            }
            if (!replaced) vars.push_back(var);
        }
        for (const auto& change : env)
            if (change[0] != '-') vars.push_back(change);
        std::vector<std::string> argv = {ESCAPE_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
            std::vector<char*> a, e;
            for (auto& s : argv) a.push_back(s.data());
            for (auto& s : vars) e.push_back(s.data());
            a.push_back(nullptr);
            e.push_back(nullptr);
            ::execve(a[0], a.data(), e.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Running() {
        if (pid_ > 0 && !ended_) stop(SIGKILL);
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0) ::close(out_);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    void send(const std::string& text) {
        if (in_ >= 0 && ::write(in_, text.data(), text.size()) < 0) {}
    }
    // Reads its output until it holds needle (true) or the time is up or the output ends.
    bool waitFor(const std::string& needle, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (output_.find(needle) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[512];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) return false;
            output_.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    // Sends the signal and waits for the run to end; its wait status.
    int stop(int sig) {
        ::kill(pid_, sig);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        return status;
    }
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool ended_ = false;
    std::string output_;
};

}  // namespace programtest

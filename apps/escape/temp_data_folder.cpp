#include "temp_data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace escape {
namespace {

// What the signal handler needs, set up beforehand: it may use only async-signal-safe calls.
char g_path[4096];
volatile sig_atomic_t g_armed = 0;

// Signals that end the run, and those of a crash.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[NSIG];

// Removes the folder and the files in it (the stores keep nothing deeper), with system calls
// only. Unlinking while reading the folder may skip entries, so it reads again until a pass
// removes nothing.
void removeFolder() {
    const int fd = ::open(g_path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        alignas(8) char buf[4096];
        for (bool removed = true; removed;) {
            removed = false;
            ::lseek(fd, 0, SEEK_SET);
            for (long n; (n = ::syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0;) {
                // Each record: inode (8), offset (8), record length (2), type (1), the name.
                for (long at = 0; at < n;) {
                    std::uint16_t length = 0;
                    std::memcpy(&length, buf + at + 16, sizeof length);
                    const char* name = buf + at + 19;
                    at += length;
                    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                    if (::unlinkat(fd, name, 0) == 0 || ::unlinkat(fd, name, AT_REMOVEDIR) == 0) removed = true;
                }
            }
        }
        ::close(fd);
    }
    ::rmdir(g_path);
}

bool isCrash(int sig) {
    for (int s : kCrashSignals)
        if (s == sig) return true;
    return false;
}

void onSignal(int sig, siginfo_t* info, void*) {
    const int saved = errno;
    if (g_armed) {
        g_armed = 0;
        removeFolder();
    }
    errno = saved;
    if (isCrash(sig)) {
        // What would have handled it (the sanitizers' report, a core dump) does so now: a fault
        // comes again as the instruction runs again, anything else is raised again.
        ::sigaction(sig, &g_previous[sig], nullptr);
        if (sig == SIGABRT || info->si_code <= 0) ::raise(sig);
        return;
    }
    // The run ends as the signal would have ended it.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void setHandlers(bool install) {
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    const auto set = [&](int sig) {
        if (!install) {
            ::sigaction(sig, &g_previous[sig], nullptr);
            return;
        }
        ::sigaction(sig, nullptr, &g_previous[sig]);
        // A signal the run was started to ignore (a background job's Ctrl-C, nohup) stays ignored.
        if (!(g_previous[sig].sa_flags & SA_SIGINFO) && g_previous[sig].sa_handler == SIG_IGN) return;
        ::sigaction(sig, &action, nullptr);
    };
    for (int sig : kEndSignals) set(sig);
    for (int sig : kCrashSignals) set(sig);
}

}  // namespace

std::optional<std::string> TempDataFolder::make() {
    if (!path_.empty()) return std::nullopt;
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string tmpl = (base / "escape-XXXXXX").string();
    if (tmpl.size() >= sizeof g_path) return "the temporary folder's name is too long: " + tmpl;
    if (!::mkdtemp(tmpl.data()))
        return "cannot make a temporary data folder in " + base.string() + " (" + std::strerror(errno) + ")";
    path_ = tmpl;
    std::memcpy(g_path, tmpl.c_str(), tmpl.size() + 1);
    setHandlers(true);
    g_armed = 1;
    return std::nullopt;
}

TempDataFolder::~TempDataFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    g_armed = 0;
    setHandlers(false);
}

}  // namespace escape

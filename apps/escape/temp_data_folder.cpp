#include "temp_data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace escape {
namespace {

// What the signal handler needs, set up beforehand: it may use only async-signal-safe calls.
char g_path[4096];
volatile sig_atomic_t g_armed = 0;

// Signals that end the run (with the real-time ones, SIGRTMIN to SIGRTMAX), and those of a crash.
constexpr int kEndSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                               SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS};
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
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) set(sig);
    for (int sig : kCrashSignals) set(sig);
}

std::filesystem::path tempBase() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    return ec ? "/tmp" : base;
}

// Whether a name is one mkdtemp gave a run's folder: "escape-" and six letters or digits.
bool runFolderName(const std::string& name) {
    constexpr std::string_view prefix = "escape-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

void TempDataFolder::removeLeftovers() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(tempBase(), ec), end; !ec && it != end; it.increment(ec)) {
        const auto& dir = it->path();
        if (!runFolderName(dir.filename().string())) continue;
        struct stat st {};
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // Held until the folder is gone, so that two starts never remove one folder at once.
        FolderLock lock;
        if (lock.takeExisting(dir) != FolderLock::Outcome::Held) continue;
        std::error_code removed;
        std::filesystem::remove_all(dir, removed);
    }
}

void TempDataFolder::exitNow(int status) {
    if (g_armed) {
        g_armed = 0;
        removeFolder();
    }
    ::_exit(status);
}

std::optional<std::string> TempDataFolder::make() {
    if (!path_.empty()) return std::nullopt;
    const auto base = tempBase();
    std::string tmpl = (base / "escape-XXXXXX").string();
    if (tmpl.size() >= sizeof g_path) return "the temporary folder's name is too long: " + tmpl;
    if (!::mkdtemp(tmpl.data()))
        return "cannot make a temporary data folder in " + base.string() + " (" + std::strerror(errno) + ")";
    path_ = tmpl;
    std::memcpy(g_path, tmpl.c_str(), tmpl.size() + 1);
    setHandlers(true);
    g_armed = 1;
    // Held from the first moment, so that another start never takes the folder for a leftover. On
    // a file system with no locks it has no lock file, and so no start removes it either.
    lock_.takeFresh(path_);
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

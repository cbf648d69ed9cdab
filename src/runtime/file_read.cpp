#include "runtime/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {
namespace {

// What a file that is not a regular one is, as refusals name it; empty for a regular file.
const char* notAFile(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is a device, not a file";
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out) {
    out.clear();
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all: say what it is rather than the system's riddle.
        const int why = errno;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && *notAFile(st.st_mode)) return notAFile(st.st_mode);
        return std::strerror(why);
    }
    struct stat st {};
    std::optional<std::string> why;
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (*notAFile(st.st_mode)) why = notAFile(st.st_mode);
    // Read in pieces rather than trust the size the file claims: it may grow while it is read.
    char buffer[64 * 1024];
    while (!why) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno != EINTR) why = std::strerror(errno);
            continue;
        }
        if (out.size() + static_cast<size_t>(got) > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (why) out.clear();
    return why;
}

}  // namespace rt

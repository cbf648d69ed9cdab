/*
 * Takes an exclusive flock without waiting and keeps the descriptor open while the object lives,
 * as closing it gives the lock up. The public calls differ in the file name and open flags they
 * hand to lock(), which sets the reason text only for Unavailable.
 */
#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace escape {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Outcome FolderLock::lock(const std::filesystem::path& file, int flags) {
    // One object holds one lock: a later call answers Held whatever folder it names.
    if (fd_ >= 0) return Outcome::Held;
    // Read and write: a network file system locks only a file open for writing.
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags, 0600);
    if (fd < 0) {
        why_ = file.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why_ = file.string() + ": not a file";
        ::close(fd);
        return Outcome::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::Busy;
        why_ = file.string() + ": " + std::strerror(error);
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

FolderLock::Outcome FolderLock::take(const std::filesystem::path& dir) { return lock(dir / kFile, O_CREAT); }

FolderLock::Outcome FolderLock::takeExisting(const std::filesystem::path& dir) { return lock(dir / kFile, 0); }

FolderLock::Outcome FolderLock::takeFresh(const std::filesystem::path& dir) {
    const auto fresh = dir / (std::string(kFile) + ".new");
    const Outcome outcome = lock(fresh, O_CREAT | O_EXCL);
    if (outcome != Outcome::Held) return outcome;
    // The lock belongs to the open file, not its name, so it survives the rename.
    if (std::rename(fresh.c_str(), (dir / kFile).c_str()) == 0) return outcome;
    why_ = fresh.string() + ": " + std::strerror(errno);
    ::unlink(fresh.c_str());
    ::close(fd_);
    // Without this the destructor would close the same number again, by then perhaps another
    // file's.
    fd_ = -1;
    return Outcome::Unavailable;
}

}  // namespace escape

#pragma once
// One game per data folder: a run holds an advisory lock on a file in its folder, which the
// system releases when the process ends, however it ends. Two copies on one folder would each
// write the progress they hold over the other's at their next flush.
#include <filesystem>
#include <string>

namespace escape {

class FolderLock {
public:
    // The file in the folder that is locked; it stays when the run ends.
    static constexpr const char* kFile = "escape.lock";

    enum class Outcome {
        Held,        // this run holds it
        Busy,        // another process does
        Unavailable  // no lock file, or one the file system cannot lock (why() says)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Locks the folder's lock file, made when missing.
    Outcome take(const std::filesystem::path& dir);
    // Locks a folder that only this run knows yet: the lock file is made and locked under
    // another name, then renamed, so that it is never seen unlocked.
    Outcome takeFresh(const std::filesystem::path& dir);
    // Locks the lock file only if the folder has one.
    Outcome takeExisting(const std::filesystem::path& dir);

    const std::string& why() const { return why_; }

private:
    Outcome lock(const std::filesystem::path& file, int flags);
    int fd_ = -1;
    std::string why_;
};

}  // namespace escape

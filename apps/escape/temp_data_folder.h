#pragma once
// The data folder of a run that starts as a first run: a fresh temporary folder
// ($TMPDIR/escape-XXXXXX), made only when such a run asks for it and removed when the run ends,
// also when a signal (Ctrl-C, a kill, a timer's) or a crash ends it. It holds its lock while the
// run lives, so that what a kill no handler sees (SIGKILL) leaves behind, a later start removes.
#include <filesystem>
#include <optional>
#include <string>

#include "folder_lock.h"

namespace escape {

class TempDataFolder {
public:
    TempDataFolder() = default;
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Makes the folder (in $TMPDIR, else /tmp), arms its removal on a signal and locks it; an
    // error text when it cannot be made. One folder at a time in a process.
    std::optional<std::string> make();
    const std::filesystem::path& path() const { return path_; }

    // Removes this user's temporary folders of runs that are over: those whose lock is free. One
    // with no lock file is left, as nothing tells whether its run still lives.
    static void removeLeftovers();
    // Ends the process at once with the status, the folder (when one is made) removed first.
    [[noreturn]] static void exitNow(int status);

private:
    std::filesystem::path path_;
    FolderLock lock_;
};

}  // namespace escape

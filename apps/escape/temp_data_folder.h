#pragma once
// The data folder of a run that starts as a first run: a fresh temporary folder, made only when
// such a run asks for it and removed when the run ends, also when a signal (Ctrl-C, a kill) or a
// crash ends it.
#include <filesystem>
#include <optional>
#include <string>

namespace escape {

class TempDataFolder {
public:
    TempDataFolder() = default;
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Makes the folder (in $TMPDIR, else /tmp) and arms its removal on a signal; an error text
    // when it cannot be made. One folder at a time in a process.
    std::optional<std::string> make();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace escape

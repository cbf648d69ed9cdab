/*
 * Keeps named JSON objects in memory and moves each to and from a file of its own. SaveStores
 * builds a SaveStore on the first open of a name; its constructor sweeps leftovers, then loads the
 * file or sets it aside. Later changes touch only data_ and raise dirty_, until flush turns the
 * whole object into text and swaps the file in. Nothing is flushed on destruction, so the owner
 * calls flush or flushAll to keep changes. The writer and the sweep share one naming scheme, the
 * ".tmp" suffix with the process id.
 */
#include "runtime/save_store.h"

#include "runtime/file_read.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/log.h"

namespace rt {
namespace {

// write may take fewer bytes than asked, so each round resumes at done: 10 bytes taken as 6 and
// then 4 need two calls.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs an fsync of its own. A failure is
// ignored, as the new file is already in place by then.
void syncDir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes, bool durable) {
    // Standing beside the target keeps the rename within one folder, and the process id keeps two
    // processes from writing the same temporary.
    const auto tmp = path.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The fsync must come before the rename, or a power cut could leave the final name on contents
    // that never reached the disk.
    const bool ok = writeAll(fd, bytes) && (!durable || ::fsync(fd) == 0);
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (durable) syncDir(path.parent_path());
    return true;
}

void sweepStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        // Only names with something after the prefix go on: "a.store.json.tmp812" leaves "812".
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // Nine digits at most always fit the conversion below, so stol cannot throw.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a missing permission, leaves the file alone.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // A write of another running process may be under way; ours never is while a store opens.
        const bool stale = pid == ::getpid() || pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
        if (!stale) continue;
        std::error_code removed;
        if (std::filesystem::remove(path, removed)) traceEffect("store", "removed stale " + name);
    }
}

std::filesystem::path keepAside(const std::filesystem::path& file) {
    // Each unreadable file gets the next free number, so an earlier one is never overwritten.
    for (int n = 1; n < 100000; ++n) {
        auto aside = file;
        aside += ".broken" + std::to_string(n);
        // The check and the move are one step here: with .broken1 taken this fails with EEXIST and
        // the loop tries .broken2.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        // EINVAL leads to the plain rename below; any other error would meet the next number too,
        // so the search ends with errno telling why.
        if (errno != EINVAL) return {};
        // A file system that cannot refuse to replace: look first.
        if (std::filesystem::exists(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) errno = ec.value();
        return ec ? std::filesystem::path() : aside;
    }
    return {};
}

SaveStore::SaveStore(std::string name, std::filesystem::path file, bool durable)
    : name_(std::move(name)), file_(std::move(file)), durable_(durable) {
    load();
}

void SaveStore::load() {
    // A store without a file lives in memory only, so there is nothing to sweep or read.
    if (file_.empty()) return;
    sweepStaleTemporaries(file_);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // a first run
    std::string text;
    std::string why;
    if (auto err = readWholeFile(file_, kMaxStoreBytes, text)) {
        why = *err;
    } else {
        auto parsed = parseJson(text);
        // A valid array or number is refused as well, since get, set and remove need an object to
        // look keys up in.
        if (parsed && parsed.value->is_object()) {
            data_ = std::move(*parsed.value);
            flushed_ = data_;
            return;
        }
        why = parsed ? "not an object" : parsed.error;
    }
    // Keep the unreadable file for inspection rather than overwrite it on the next flush.
    const auto aside = keepAside(file_);
    if (aside.empty())
        warn("store '" + name_ + "' could not be read (" + why + ") nor kept aside (" + std::strerror(errno) +
             "); starting empty");
    else
        warn("store '" + name_ + "' could not be read (" + why + "); kept as " + aside.filename().string() +
             ", starting empty");
}

// The pointer leads into data_, so use it before the next change to the store.
const Json* SaveStore::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

std::optional<std::string> SaveStore::refusal(const std::string& key) {
    if (!validUtf8(key)) return "it is not valid UTF-8";
    return std::nullopt;
}

void SaveStore::set(const std::string& key, Json value) {
    // Such a key could never be written back.
    if (auto why = refusal(key)) {
        warn("store '" + name_ + "' refused a key: " + *why);
        return;
    }
    data_[key] = std::move(value);
    dirty_ = true;
}

void SaveStore::remove(const std::string& key) {
    // erase returns how many entries went, so removing an absent key causes no write.
    if (data_.erase(key)) dirty_ = true;
}

void SaveStore::clear() {
    data_ = Json::object();
    dirty_ = true;
}

bool SaveStore::flush() {
    if (file_.empty()) {
        warn("store '" + name_ + "' has no file; not flushed");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string bytes;
    try {
        // The text is complete before any file is opened, so a value that cannot be written leaves
        // the old file as it was.
        bytes = writeJson(data_);
    } catch (const std::exception& e) {
        warn("store '" + name_ + "' could not be written: " + e.what());
        return false;
    }
    if (!writeFileAtomically(file_, bytes, durable_)) {
        warn("store '" + name_ + "' could not be written: " + std::strerror(errno));
        return false;
    }
    // Reached only after a successful write: a failed flush stays dirty and flushAll tries it
    // again.
    flushed_ = data_;
    dirty_ = false;
    traceEffect("store", "flushed " + name_);
    return true;
}

SaveStores::SaveStores(std::filesystem::path dir, bool durable) : dir_(std::move(dir)), durable_(durable) {}

std::filesystem::path SaveStores::fileFor(const std::string& name) const {
    // Every byte that is not a letter, digit, '-' or '_' is escaped, so a name is one plain
    // file name inside the folder whatever it holds ("..", "/", NUL).
    static const char* hex = "0123456789ABCDEF";
    std::string file;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            file += static_cast<char>(c);
        } else {
            file += '%';
            // The high half of the byte comes first: '/' is 0x2F and gives "%2F". '%' is escaped
            // too, so two names cannot meet in one file name.
            file += hex[c >> 4];
            file += hex[c & 15];
        }
    }
    return dir_ / (file + ".store.json");
}

SaveStore& SaveStores::open(const std::string& name) {
    auto it = stores_.find(name);
    if (it != stores_.end()) return *it->second;
    std::filesystem::path file;
    // A refused name still gets a working store, but with an empty path, so its flush returns
    // false.
    if (name.empty() || name.size() > 200) warn("store name '" + name + "' refused; the store lives in memory only");
    else file = fileFor(name);
    auto store = std::make_unique<SaveStore>(name, file, durable_);
    // The map holds pointers, so references handed out earlier stay valid as more stores open.
    return *stores_.emplace(name, std::move(store)).first->second;
}

void SaveStores::flushAll() {
    for (auto& [name, store] : stores_)
        if (store->dirty()) store->flush();
}

}  // namespace rt

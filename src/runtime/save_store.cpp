#include "runtime/save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/log.h"

namespace rt {
namespace {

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

void syncDir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    const auto tmp = path.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncDir(path.parent_path());
    return true;
}

SaveStore::SaveStore(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {
    load();
}

void SaveStore::load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // a first run
    std::ostringstream ss;
    ss << in.rdbuf();
    auto parsed = parseJson(ss.str());
    if (parsed && parsed.value->is_object()) {
        data_ = std::move(*parsed.value);
        flushed_ = data_;
        return;
    }
    // Keep the unreadable file for inspection rather than overwrite it on the next flush.
    auto aside = file_;
    aside += ".broken";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    warn("store '" + name_ + "' could not be read (" + (parsed ? "not an object" : parsed.error) +
         "); kept as " + aside.filename().string() + ", starting empty");
}

const Json* SaveStore::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void SaveStore::set(const std::string& key, Json value) {
    data_[key] = std::move(value);
    dirty_ = true;
}

void SaveStore::remove(const std::string& key) {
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
    if (!writeFileAtomically(file_, writeJson(data_))) {
        warn("store '" + name_ + "' could not be written: " + std::strerror(errno));
        return false;
    }
    flushed_ = data_;
    dirty_ = false;
    traceEffect("store", "flushed " + name_);
    return true;
}

SaveStores::SaveStores(std::filesystem::path dir) : dir_(std::move(dir)) {}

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
    if (name.empty() || name.size() > 200) warn("store name '" + name + "' refused; the store lives in memory only");
    else file = fileFor(name);
    auto store = std::make_unique<SaveStore>(name, file);
    return *stores_.emplace(name, std::move(store)).first->second;
}

void SaveStores::flushAll() {
    for (auto& [name, store] : stores_)
        if (store->dirty()) store->flush();
}

}  // namespace rt

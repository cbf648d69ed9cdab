#pragma once
// The persistent key-value stores of the device: one file per store name in the data folder,
// written atomically (temporary file, flushed to disk, renamed), so that a crash at any moment
// leaves either the old or the new contents. A folder that goes with the run (a test's, a
// script's) is written without the flushes: nothing in it outlives the run. Opening a store sweeps the temporary files of
// killed writes and sets an unreadable file aside under a number of its own.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/json.h"

namespace rt {

class SaveStore {
public:
    // A store file larger than this is not read: it is kept aside and the store starts empty.
    static constexpr size_t kMaxStoreBytes = 4 * 1024 * 1024;

    // durable: each write reaches the disk before it replaces the old file.
    SaveStore(std::string name, std::filesystem::path file, bool durable = true);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // The stored value, or null when the key is absent.
    const Json* get(const std::string& key) const;
    // Why a key cannot be stored (the file is JSON, which holds UTF-8 only), or nothing.
    static std::optional<std::string> refusal(const std::string& key);
    bool has(const std::string& key) const { return get(key) != nullptr; }
    void set(const std::string& key, Json value);
    void remove(const std::string& key);
    void clear();
    const Json& data() const { return data_; }

    // Writes the data to disk; false (and a log line) when it could not.
    bool flush();
    bool dirty() const { return dirty_; }
    // The contents as of the last flush (or as loaded).
    const Json& flushed() const { return flushed_; }

private:
    void load();
    std::string name_;
    std::filesystem::path file_;
    bool durable_;
    Json data_ = Json::object();
    Json flushed_ = Json::object();
    bool dirty_ = false;
};

class SaveStores {
public:
    explicit SaveStores(std::filesystem::path dir, bool durable = true);
    // The store of that name; the same name gives the same store within a run.
    SaveStore& open(const std::string& name);
    void flushAll();
    const std::filesystem::path& dir() const { return dir_; }
    // The file a store name maps to: always inside the data folder.
    std::filesystem::path fileFor(const std::string& name) const;

private:
    std::filesystem::path dir_;
    bool durable_;
    std::map<std::string, std::unique_ptr<SaveStore>> stores_;
};

// Writes bytes to path atomically (through path.tmp<pid>), flushed to the disk when durable. False
// on any failure (the old file is then untouched).
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes, bool durable = true);

// Removes the temporary files that writes of file left behind when their process was killed
// (those of processes still running are left alone).
void sweepStaleTemporaries(const std::filesystem::path& file);

// Renames an unreadable file to file.broken1, .broken2, ... (the first number free); the new
// path, or empty when it could not be moved.
std::filesystem::path keepAside(const std::filesystem::path& file);

}  // namespace rt

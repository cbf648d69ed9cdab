// Feeds arbitrary store files to the save store as it opens them: the bytes are written where a
// store's file lives and the store is opened on them. Whatever it makes of them (a broken file
// is set aside), what it holds can be read back and written as its next flush would write it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/json.h"
#include "runtime/save_store.h"

namespace {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "store-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::SaveStores stores(folder().path);
    const auto file = stores.fileFor("fuzz");
    std::error_code ec;
    std::filesystem::remove(file.string() + ".broken", ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) ::abort();
    }
    rt::SaveStore store("fuzz", file);
    if (!store.data().is_object()) ::abort();
    for (const auto& [key, value] : store.data().items()) {
        if (!store.has(key)) ::abort();
        (void)value;
    }
    rt::writeJson(store.data());
    return 0;
}

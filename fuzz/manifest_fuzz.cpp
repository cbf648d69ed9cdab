// Feeds arbitrary replies of the configuration server to the manifest loader's parser and
// application. Whatever arrives, applying it must neither crash nor leave a record that can no
// longer be written as a document (which is what the next start would store and read back).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "model/settings.h"
#include "runtime/json.h"
#include "runtime/runtime.h"

namespace {

// One application for the whole run, on a data folder of its own.
struct Application {
    std::filesystem::path folder;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<fw::ManifestUtil_IOS> loader;
    std::unique_ptr<fw::AdManifest> defaults;

    Application() {
        std::string pattern = (std::filesystem::temp_directory_path() / "manifest-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ::abort();
        folder = pattern;
        rt::RuntimeOptions o;
        o.dataDir = folder / "data";
        o.assetDir = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets";
        runtime = std::make_unique<rt::Runtime>(o);
        if (fw::loadSettings(*runtime)) ::abort();
        loader = std::make_unique<fw::ManifestUtil_IOS>();
        defaults = std::make_unique<fw::AdManifest>();
        fw::LibConsts.manifest = std::make_shared<fw::AdManifest>();
    }
    ~Application() {
        loader.reset();
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Application& application() {
    static Application app;
    return app;
}

constexpr const char* kLanguages[] = {"en", "ru", "it", "zh-CN", "zh-TW"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Application& app = application();
    app.runtime->device().language = kLanguages[size % 5];
    fw::ManifestUtil_IOS::resetStatics();
    *fw::LibConsts.manifest = *app.defaults;

    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    if (!app.loader->updateAdManifest(reply)) return 0;
    // What was applied can be written as the document the next start would read.
    rt::writeJson(fw::LibConsts.manifest->toDocument());
    return 0;
}

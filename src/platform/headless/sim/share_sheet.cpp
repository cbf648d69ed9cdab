/*
 * Checks the app's share call and passes its three texts to the runtime's link opener. The library
 * keeps no state of its own, and whether it exists at all is settled once, at registration, from
 * the system named in the runtime's options.
 */
#include "platform/headless/sim/share_sheet.h"

#include "platform/headless/sim/arguments.h"
#include "runtime/links.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"

namespace headless::sim {
namespace {

namespace ids = rt::service_extensions;

// Hands each share to the link opener, where tests and scripts see it.
class ShareLibrary : public rt::DeviceLibrary {
  public:
    rt::Json call(rt::ExtensionContext&, const std::string& function,
                  const std::vector<rt::Json>& args) override {
        if (function == ids::IsSupported) return true;
        if (function != ids::ShareText) {
            rt::warn("the share sheet has no function \"" + function + "\"");
            return nullptr;
        }
        // All three texts are required. Unusable arguments give false, while an unknown function
        // gives null, so the two failures can be told apart.
        const auto title = textArg(args, 0), text = textArg(args, 1), chooser = textArg(args, 2);
        if (!title || !text || !chooser) {
            rt::warn("share sheet: shareText takes a title, a text and a chooser title");
            return false;
        }
        rt::Runtime::current().service<rt::LinkOpener>().share(*title, *text, *chooser);
        return true;
    }
};

}  // namespace

void addShareSheet(rt::Runtime& runtime) {
    // This check lets the library answer the support question with a plain true.
    if (runtime.options().os != "android") return;
    runtime.extensions().add(ids::ShareId,
                             [](const std::string&) { return std::make_shared<ShareLibrary>(); });
}

}  // namespace headless::sim

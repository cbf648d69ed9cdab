/*
 * Connects the app with simulated device libraries. Creating a context looks up the factory by
 * extension id in the current runtime's registry; calls then go straight to the library, while its
 * status events go through the runtime's queue. Disposing drops the context's library pointer, and
 * that null pointer is what marks it as disposed.
 */
#include "runtime/native_extension.h"

#include "runtime/runtime.h"

namespace rt {

std::shared_ptr<DeviceLibrary> ExtensionRegistry::open(const std::string& id, const std::string& contextType) const {
    auto it = factories_.find(id);
    return it == factories_.end() ? nullptr : it->second(contextType);
}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& id,
                                                                           const std::string& contextType) {
    auto library = Runtime::current().extensions().open(id, contextType);
    // Null for an unknown id, and also when the factory itself returned no library.
    if (!library) return nullptr;
    return std::make_shared<ExtensionContext>(id, std::move(library));
}

ExtensionContext::ExtensionContext(std::string id, std::shared_ptr<DeviceLibrary> library)
    : id_(std::move(id)), library_(std::move(library)) {}

Json ExtensionContext::call(const std::string& function, std::vector<Json> args) {
    if (!library_) return nullptr;
    auto keep = library_;  // the library may dispose this context inside the call
    return keep->call(*this, function, args);
}

void ExtensionContext::dispose() { library_.reset(); }

void ExtensionContext::sendStatus(std::string code, std::string level) {
    // Held weakly: a context the app has dropped before delivery hears nothing.
    Runtime::current().post([token = weak_from_this(), code = std::move(code), level = std::move(level)] {
        auto self = token.lock();
        // Checked at delivery, not when queued: a context disposed in between gets no event, even
        // if the app still holds it.
        if (!self || self->disposed()) return;
        Event e(events::Status);
        e.code = code;
        e.level = level;
        self->dispatchEvent(e);
    });
}

}  // namespace rt

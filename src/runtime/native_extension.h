#pragma once
// Native extensions: contexts opened by extension id, called by function name with positional
// arguments and one returned value. They answer through status events (a code and a level
// text), queued and delivered on the loop's thread between frames, never inside a call.
// The device libraries behind the ids are simulated; each registers a factory here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/json.h"

namespace rt {

class ExtensionContext;

// The device side of one extension: answers calls and sends status events through the context.
class DeviceLibrary {
public:
    virtual ~DeviceLibrary() = default;
    // A call from the app. The returned value is the call's result (null for none).
    virtual Json call(ExtensionContext& context, const std::string& function, const std::vector<Json>& args) = 0;
};

using LibraryFactory = std::function<std::shared_ptr<DeviceLibrary>(const std::string& contextType)>;

class ExtensionContext : public EventDispatcher, public std::enable_shared_from_this<ExtensionContext> {
public:
    // The context of an extension, or null when the device has no library of that id.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id,
                                                                    const std::string& contextType = "");

    ExtensionContext(std::string id, std::shared_ptr<DeviceLibrary> library);
    const std::string& id() const { return id_; }

    // Calls a function of the device library; after dispose, or with no library, returns null.
    Json call(const std::string& function, std::vector<Json> args = {});
    void dispose();
    bool disposed() const { return !library_; }

    // Used by device libraries: queues a status event for delivery in the next frame.
    void sendStatus(std::string code, std::string level);
    DeviceLibrary* library() const { return library_.get(); }

private:
    std::string id_;
    std::shared_ptr<DeviceLibrary> library_;
};

// The libraries this device has, by extension id. Lives in the runtime; a test or the program
// registers the simulated ones before the app starts.
class ExtensionRegistry {
public:
    void add(const std::string& id, LibraryFactory factory) { factories_[id] = std::move(factory); }
    void remove(const std::string& id) { factories_.erase(id); }
    bool has(const std::string& id) const { return factories_.count(id) != 0; }
    std::shared_ptr<DeviceLibrary> open(const std::string& id, const std::string& contextType) const;

private:
    std::map<std::string, LibraryFactory> factories_;
};

}  // namespace rt

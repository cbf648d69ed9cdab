#pragma once
// The system's end of one native extension: opened by id when the client is made (none when
// the device lacks the library), called by function name, and heard through its status events,
// which reach onStatus between frames. Every wrapper and extension client builds on it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "runtime/json.h"
#include "runtime/native_extension.h"

namespace ane {

class ExtensionClient : public rt::EventDispatcher {
public:
    ~ExtensionClient() override;

    bool extensionOpen() const { return context_ != nullptr; }

protected:
    explicit ExtensionClient(std::string_view extensionId);

    virtual void onStatus(rt::Event& status) = 0;
    // Sends one call; null when the extension is not open.
    rt::Json call(std::string_view function, std::vector<rt::Json> args = {});
    // A readiness answer: anything but a Boolean true counts as false.
    bool callForBoolean(std::string_view function, std::vector<rt::Json> args = {});
    // Stops listening and closes the extension; later calls send nothing.
    void close();

private:
    std::shared_ptr<rt::ExtensionContext> context_;
};

}  // namespace ane

/*
 * Owns one extension context and guards each use of it, so a client without an extension answers
 * null or false. The status listener lives from construction until close, which the destructor
 * also runs.
 */
#include "ane/extension_client.h"

namespace ane {
namespace {
// The owner's address tells clients apart, and close must build the same key to remove the
// listener.
rt::ListenerKey statusKey(const void* owner) { return {"extensionStatus", owner}; }
}  // namespace

ExtensionClient::ExtensionClient(std::string_view extensionId)
    : context_(rt::ExtensionContext::createExtensionContext(std::string(extensionId))) {
    if (context_)
        context_->addEventListener(rt::events::Status, statusKey(this), [this](rt::Event& e) { onStatus(e); });
}

ExtensionClient::~ExtensionClient() { close(); }

rt::Json ExtensionClient::call(std::string_view function, std::vector<rt::Json> args) {
    if (!context_) return nullptr;
    auto keep = context_;  // a handler inside the call may close this client
    return keep->call(std::string(function), std::move(args));
}

bool ExtensionClient::callForBoolean(std::string_view function, std::vector<rt::Json> args) {
    const rt::Json answer = call(function, std::move(args));
    return answer.is_boolean() && answer.get<bool>();
}

void ExtensionClient::close() {
    if (!context_) return;
    // The listener captures this, so it has to go before the client does.
    context_->removeEventListener(rt::events::Status, statusKey(this));
    context_->dispose();
    context_.reset();
}

}  // namespace ane

/*
 * Reads and changes named save stores through one wrapper, guarded(), which opens the store in the
 * current runtime, runs the operation on it and turns exceptions into log lines. setProperty and
 * clear flush before they return, while removeProperty leaves its change for a later flush.
 * getSharedObjectData works without the wrapper because it returns a reference, so it needs a
 * running application.
 */
#include "utils/shared_object_util.h"

#include <exception>

#include "runtime/runtime.h"
#include "utils/log.h"

namespace fw {
namespace {

// Runs an operation on the store; any failure is logged with its name and message.
template <class Fn>
void guarded(const char* operation, const std::string& storeName, Fn&& fn) {
    // Tested before current() is used, so a call made while no application runs ends in a log
    // line.
    if (!rt::Runtime::exists()) {
        Log::error(operation, "StoreError", "no application is running");
        return;
    }
    try {
        // Opening happens inside the try block as well, so a store that fails to open is logged
        // like a failed operation.
        fn(rt::Runtime::current().stores().open(storeName));
    } catch (const std::exception& e) {
        Log::error(operation, "Error", e.what());
    }
}

bool flushed(const char* operation, rt::SaveStore& store) {
    if (store.flush()) return true;
    Log::error(operation, "StoreError",
               "store " + store.name() + " could not be written to the device");
    return false;
}

// What the trace shows of a stored value: flags and numbers as they are, anything longer only by
// its length, since a stored text can hold a network's signature.
std::string shownValue(const rt::Json& value) {
    if (value.is_boolean() || value.is_number() || value.is_null()) return Log::text(value);
    // The length counts bytes, so "é" in UTF-8 shows as 2. Arrays and objects are measured by
    // their JSON text.
    const size_t length = value.is_string() ? value.get_ref<const std::string&>().size()
                                            : rt::writeJson(value).size();
    return "(" + std::to_string(length) + " characters)";
}

}  // namespace

const rt::Json& SharedObjectUtil::getSharedObjectData(const std::string& storeName) {
    return rt::Runtime::current().stores().open(storeName).data();
}

std::optional<rt::Json> SharedObjectUtil::getProperty(const std::string& storeName,
                                                      const std::string& key) {
    // Stays empty when the key is absent, no application runs or the operation throws, so callers
    // can't tell these cases apart.
    std::optional<rt::Json> out;
    guarded("getProperty", storeName, [&](rt::SaveStore& store) {
        if (const rt::Json* v = store.get(key)) out = *v;
    });
    return out;
}

void SharedObjectUtil::setProperty(const std::string& storeName, const std::string& key,
                                   const rt::Json& value) {
    guarded("setProperty", storeName, [&](rt::SaveStore& store) {
        store.set(key, value);
        // The trace is written only after a successful flush; a failed one leaves just the error
        // line.
        if (flushed("setProperty", store))
            Log::traced("setProperty", storeName, key, shownValue(value));
    });
}

void SharedObjectUtil::removeProperty(const std::string& storeName, const std::string& key) {
    guarded("removeProperty", storeName, [&](rt::SaveStore& store) { store.remove(key); });
}

void SharedObjectUtil::clear(const std::string& storeName) {
    guarded("clear", storeName, [&](rt::SaveStore& store) {
        store.clear();
        flushed("clear", store);
    });
}

}  // namespace fw

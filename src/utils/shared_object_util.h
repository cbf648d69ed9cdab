#pragma once
// Static access to the device's named save stores. Every write is flushed at once; every error is
// logged through Log and nothing is thrown.
#include <optional>
#include <string>

#include "runtime/json.h"

namespace fw {

class SharedObjectUtil {
  public:
    // The store's whole data (the store is created empty when it does not exist).
    static const rt::Json& getSharedObjectData(const std::string& storeName);
    // The value under the key; none when the key is absent or the store cannot be reached.
    static std::optional<rt::Json> getProperty(const std::string& storeName,
                                               const std::string& key);
    // Stores the value and flushes the store to the device at once.
    static void setProperty(const std::string& storeName, const std::string& key,
                            const rt::Json& value);
    // Deletes one key; written with the store's next flush.
    static void removeProperty(const std::string& storeName, const std::string& key);
    // Empties the store on the device.
    static void clear(const std::string& storeName);
};

}  // namespace fw

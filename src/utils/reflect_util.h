#pragma once
// The field listing: every field of a record by name with its current value. The manifest loader
// turns a listing into a document and the ad managers find their networks among its keys.
#include <map>
#include <string>

#include "runtime/json.h"

namespace fw {

class AdManifest;

class ReflectUtil {
  public:
    static std::map<std::string, rt::Json> getPropertyList(const AdManifest& object);
};

}  // namespace fw

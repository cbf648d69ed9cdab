/*
 * Builds a listing sorted by field name, asking the record for the value behind each key in
 * AdManifest's field table.
 */
#include "utils/reflect_util.h"

#include "model/ad_manifest.h"

namespace fw {

std::map<std::string, rt::Json> ReflectUtil::getPropertyList(const AdManifest& object) {
    std::map<std::string, rt::Json> list;
    for (const auto& f : AdManifest::fields()) list.emplace(f.key, object.get(f.key));
    return list;
}

}  // namespace fw

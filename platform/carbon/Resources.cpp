/*
 * Stores copies of the bytes in one map keyed by type and id.
 */
#include "platform/carbon/Resources.h"

#include <map>

namespace {

std::map<std::pair<ResType, ResID>, ResourceData>& resources() {
  // Built on first use, so resources can be added even during static initialisation.
  static std::map<std::pair<ResType, ResID>, ResourceData> store;
  return store;
}

}  // namespace

void AddResource(ResType type, ResID id, std::span<const uint8_t> bytes) {
  resources()[{type, id}].assign(bytes.begin(), bytes.end());
}

// Adding other resources leaves the pointer valid, since the nodes of a std::map do not move.
const ResourceData* Get1Resource(ResType type, ResID id) {
  const auto found = resources().find({type, id});
  return found == resources().end() ? nullptr : &found->second;
}

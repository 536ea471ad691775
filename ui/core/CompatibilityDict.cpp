/*
 * Reads a switch before writing it: one that already has a defined value keeps it, and the write
 * fails with an error.
 */
#include "ui/core/CompatibilityDict.h"

namespace Wexel {

Code CompatibilityDict::put(int32_t id, const Variant& value, Error* errors) {
  Variant present;
  ignoreCode(get(id, present, nullptr), "a switch that cannot be read is not set");
  if (!present.isDefined()) return LiveObject::put(id, value, errors);

  if (errors) errors->push(kGeneralError, String::print("Cannot redefine %ls", describeMember(id)));
  return setError(kGeneralError, id, errors);
}

}  // namespace Wexel

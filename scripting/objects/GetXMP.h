#pragma once

#include "scripting/model/binding/Conversion.h"

namespace MVScripting {

// Copies the XMP packet of a QAsset or a QFile. The outputs stay empty when it has none.
template <class Handle>
bool getXMP(const Handle& owner, Bytes& packet, int32_t& size) {
  const void* first = nullptr;
  int32_t count = 0;
  if (!owner.GetXMP(first, count)) return false;
  packet = Bytes(first, count);
  size = packet.size();
  return true;
}

}  // namespace MVScripting

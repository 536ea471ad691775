// The application's resources: blocks of bytes named by a type and an id, which a host adds.
#pragma once

#include <span>
#include <vector>

#include "platform/carbon/Types.h"

using ResType = OSType;
using ResID = int16_t;
using ResourceData = std::vector<uint8_t>;

// Copies the bytes, replacing a resource of the same type and id.
void AddResource(ResType type, ResID id, std::span<const uint8_t> bytes);

// Null when there is none. The data lasts until the resource is replaced.
const ResourceData* Get1Resource(ResType type, ResID id);

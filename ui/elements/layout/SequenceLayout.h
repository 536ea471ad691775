#pragma once

#include <span>

#include "ui/elements/layout/LayoutChildRecord.h"

// The arithmetic of the older layout, which puts the children one after the other with the plain
// spacing and aligns them on the cross axis only.

namespace Wexel {

// Widens the margins and the spacing until the insets of all the children fit into them.
void addContainerInsets(std::span<const PerAxis<Sides>> childInsets, LayoutSettings& settings);

// What the children need along `axis`, without the container's margins.
int64_t sequenceExtent(std::span<const LayoutChildRecord> records, const LayoutSettings& settings,
                       Axis axis);

// `content` is the room between the margins.
void placeChildrenVersion2(std::span<LayoutChildRecord> records, const LayoutSettings& settings,
                           const PerAxis<int64_t>& content);

}  // namespace Wexel

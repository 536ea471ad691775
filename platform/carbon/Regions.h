// Regions, all of them rectangles, and the clip of a port.
#pragma once

#include <memory>

#include "platform/carbon/Types.h"

void DisposeRgn(RgnHandle region);

namespace carbon {
struct RegionDisposer {
  void operator()(RgnHandle region) const { DisposeRgn(region); }
};
}  // namespace carbon

using OwnedRegion = std::unique_ptr<carbon::Region, carbon::RegionDisposer>;

OwnedRegion NewRgn();
void RectRgn(RgnHandle region, const QDRect* rect);
void SectRgn(RgnHandle first, RgnHandle second, RgnHandle destination);
bool EmptyRgn(RgnHandle region);
QDRect GetRegionBounds(RgnHandle region);

void GetPortClipRegion(CGrafPtr port, RgnHandle region);
void SetPortClipRegion(CGrafPtr port, RgnHandle region);

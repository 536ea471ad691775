/*
 * Keeps every region as one heap-allocated rectangle and copies it to or from a port's clip by
 * value.
 */
#include "platform/carbon/Regions.h"

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Port.h"

struct carbon::Region {
  QRect rect;
};

namespace {
// Runs from -32767 to an exclusive edge of 32767 on both axes, which the 16-bit fields of a QDRect
// can still hold.
constexpr QRect kEverything(QPoint(-INT16_MAX, -INT16_MAX), QSize(2 * INT16_MAX, 2 * INT16_MAX));
}

OwnedRegion NewRgn() { return OwnedRegion(new carbon::Region); }

void DisposeRgn(RgnHandle region) { delete region; }

void RectRgn(RgnHandle region, const QDRect* rect) {
  const QRect area = carbon::toQt(*rect);
  // QRect's & operator swaps the edges of an inverted rectangle and could then find an overlap, so
  // anything empty is stored as the null QRect.
  region->rect = area.isEmpty() ? QRect() : area;
}

void SectRgn(RgnHandle first, RgnHandle second, RgnHandle destination) {
  destination->rect = first->rect & second->rect;
}

bool EmptyRgn(RgnHandle region) { return region->rect.isEmpty(); }

QDRect GetRegionBounds(RgnHandle region) { return carbon::toQDRect(region->rect); }

void GetPortClipRegion(CGrafPtr port, RgnHandle region) {
  region->rect = port ? port->clip.value_or(kEverything) : kEverything;
}

void SetPortClipRegion(CGrafPtr port, RgnHandle region) {
  if (port) port->clip = region->rect;
}

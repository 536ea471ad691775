/*
 * Answers Carbon icon calls with standard pixmaps of the Qt style. A reference made here carries
 * just a type code, which toQIcon looks up again whenever the icon is needed. GetIconRef consults
 * the same table first, so it refuses a type that could not be drawn.
 */
#include "platform/carbon/Icons.h"

#include <algorithm>
#include <optional>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/Image.h"
#include "platform/carbon/qt/Style.h"

namespace {

constexpr qreal kLargestIcon = 512;

std::optional<QStyle::StandardPixmap> standardPixmap(OSType type) {
  switch (type) {
    case kAlertStopIcon: return QStyle::SP_MessageBoxCritical;
    case kAlertCautionIcon: return QStyle::SP_MessageBoxWarning;
    case kAlertNoteIcon: return QStyle::SP_MessageBoxInformation;
    case kGenericFolderIcon: return QStyle::SP_DirClosedIcon;
    case kOpenFolderIcon: return QStyle::SP_DirOpenIcon;
    default: return std::nullopt;
  }
}

}  // namespace

QIcon carbon::toQIcon(IconRef icon) {
  const auto pixmap = standardPixmap(icon->type);
  return pixmap ? style().standardIcon(*pixmap) : QIcon();
}

OSStatus GetIconRef(int16_t volume, OSType creator, OSType type, IconRef* icon) {
  if (volume != kOnSystemDisk || creator != kSystemIconsCreator || !standardPixmap(type)) {
    return noSuchIconErr;
  }
  *icon = new OpaqueIconRef(type);
  return noErr;
}

OSStatus PlotIconRefInContext(CGContextRef context, const CGRect* rect, HITransform transform,
                              IconRef icon) {
  if (!context || !icon) return paramErr;
  const QRectF area = carbon::toQt(*rect);
  const qreal side = std::min(area.width(), area.height());
  // Written as a negation so that a NaN side is turned away too. An area less than a pixel wide or
  // high draws nothing and still counts as success.
  if (!(side >= 1)) return noErr;

  QRectF square(0, 0, side, side);
  square.moveCenter(area.center());
  // The cap limits the pixmap, not the drawing: a 600 by 800 area gets a centred 600 square,
  // filled from a pixmap requested at 512.
  const int pixels = qRound(std::min(side, kLargestIcon));
  const QImage image = carbon::toQIcon(icon).pixmap(pixels).toImage();

  QPainter& painter = context->painter();
  const carbon::PainterScope scope(painter);
  carbon::flipVertically(painter, area.top(), area.bottom());
  painter.drawImage(square, carbon::transformed(image, transform));
  return noErr;
}

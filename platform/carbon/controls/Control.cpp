/*
 * Prepares fonts, palettes and titles for drawing controls through a style, and places subviews by
 * local coordinates.
 */
#include "platform/carbon/controls/Control.h"

#include <QPainter>

#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {

QFont Control::font() const { return toQFont(fontStyle()); }

void Control::initTextOption(QStyleOption& option, QPainter& painter) {
  initStyleOption(option);
  painter.setFont(font());
  option.fontMetrics = painter.fontMetrics();
  if (const auto color = customTextColor()) {
    // The new palette brings its own current group, so the old one is carried over to keep a
    // disabled or inactive look.
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = paletteWithText(*color);
    option.palette.setCurrentColorGroup(group);
  }
  painter.setPen(option.palette.color(QPalette::WindowText));
}

QString Control::styleTitle() const { return QString(title()).replace(u'&', u"&&"_qs); }

void Control::placeSubview(View& subview, const QRect& local) {
  subview.setFrame(QRectF(local).translated(bounds().topLeft()));
}

}  // namespace carbon

#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <compare>
#include <optional>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Fonts.h"

namespace carbon {

// A font as the interface names it. The defaults are the system font.
struct FontSpec {
  FMFontFamily family = 0;
  int16_t size = 13;
  int16_t style = 0;

  auto operator<=>(const FontSpec&) const = default;
};

QFont toQFont(const FontSpec& spec);

// The system font, changed in what the record's flags name.
QFont toQFont(const ControlFontStyleRec& record);

// The text as Qt's painter wants it: with LF for every CR and CRLF.
QString withPlainLineBreaks(QString text);

// The room that QPainter::drawText needs for the text, rounded up, wrapped at `wrapWidth` if given.
QSize measureText(const QFont& font, const QString& text, std::optional<int> wrapWidth = {});

}  // namespace carbon

struct OpaqueATSUStyle {
  carbon::FontSpec font;
  QColor color = Qt::black;
};

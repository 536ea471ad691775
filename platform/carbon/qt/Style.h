#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>

namespace carbon {

constexpr int kScrollBarWidth = 15;

namespace colors {
constexpr QColor kWindow(0xef, 0xef, 0xef);
constexpr QColor kField(0xff, 0xff, 0xff);
constexpr QColor kText(0x1a, 0x1a, 0x1a);
constexpr QColor kDisabledText(0x96, 0x96, 0x96);
constexpr QColor kOutline(0xab, 0xab, 0xab);
constexpr QColor kDisabledOutline(0xc8, 0xc8, 0xc8);
constexpr QColor kIdleScrollBar(0xf8, 0xf8, 0xf8);
constexpr QColor kAccent(0x30, 0x8c, 0xc6);
// Selected rows and text keep their text colour, so these are light.
constexpr QColor kSelection(0xb8, 0xd9, 0xf5);
constexpr QColor kInactiveSelection(0xd9, 0xd9, 0xd9);
}  // namespace colors

// The style and the palette of every control, whatever the host application uses for its own.
QStyle& style();
const QPalette& palette();

// The shared palette with `color` for its texts. The same colour always gives the same palette, so
// that the style's cache of drawings, which it keys by the palette's identity, is found again.
const QPalette& paletteWithText(const QColor& color);

// Both draw along the inside of `rect`.
void drawFocusRing(QPainter& painter, const QRectF& rect);
void drawFieldFrame(QPainter& painter, const QRectF& rect, bool enabled, bool focused);

}  // namespace carbon

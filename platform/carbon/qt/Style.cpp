/*
 * Gives the controls one Fusion style and one fixed palette, and draws field frames and focus
 * rings. The style, the palette and the table of text palettes are created at first use, after
 * startUp(). paletteWithText starts a new entry as a copy of palette() and changes only its text
 * roles.
 */
#include "platform/carbon/qt/Style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <unordered_map>

#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Context.h"

namespace carbon {
namespace {

constexpr qreal kCornerRadius = 2;
constexpr int kGlowAlpha = 70;

// More colours than a window of controls would use; beyond them the palettes start anew.
constexpr size_t kMostTextPalettes = 64;

QPalette makePalette() {
  QPalette palette(colors::kWindow, colors::kWindow);
  palette.setColor(QPalette::Base, colors::kField);
  palette.setColor(QPalette::Highlight, colors::kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colors::kText);
    // The call without a group sets every group, so the disabled colour must come after it to
    // survive.
    palette.setColor(QPalette::Disabled, role, colors::kDisabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, colors::kWindow);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, colors::kOutline);
  return palette;
}

void drawOutline(QPainter& painter, const QRectF& rect, const QColor& color) {
  const PainterScope scope(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  // A pen one pixel wide is centred on its path. Half a pixel inward, the line for an edge at 0
  // covers 0 to 1 instead of -0.5 to 0.5.
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

}  // namespace

QStyle& style() {
  // The application owns the style and deletes it. The QPointer then turns null, and the next call
  // makes a new style.
  static QPointer<QStyle> fusion;
  if (!fusion) {
    startUp();
    fusion = QStyleFactory::create("Fusion");
    fusion->setParent(qApp);
  }
  return *fusion;
}

const QPalette& palette() {
  startUp();
  static const QPalette shared = makePalette();
  return shared;
}

const QPalette& paletteWithText(const QColor& color) {
  static std::unordered_map<quint64, QPalette> palettes;
  // This ends the references given out before, so a caller must not hold one across another call.
  if (palettes.size() >= kMostTextPalettes) palettes.clear();
  const auto [entry, isNew] = palettes.try_emplace(color.rgba64(), palette());
  if (isNew) {
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      entry->second.setColor(role, color);
    }
  }
  return entry->second;
}

void drawFocusRing(QPainter& painter, const QRectF& rect) {
  QColor glow = colors::kAccent;
  glow.setAlpha(kGlowAlpha);
  drawOutline(painter, rect, colors::kAccent);
  drawOutline(painter, rect.adjusted(1, 1, -1, -1), glow);
}

void drawFieldFrame(QPainter& painter, const QRectF& rect, bool enabled, bool focused) {
  const QColor idle = enabled ? colors::kOutline : colors::kDisabledOutline;
  drawOutline(painter, rect, focused ? colors::kAccent : idle);
}

}  // namespace carbon

#pragma once

#include <QImage>
#include <QPaintDevice>

#include "platform/carbon/qt/Port.h"

namespace carbon {

// The pixels of a window's content, and the part of them that is out of date. It is also the
// window's port.
class Surface : public OpaqueGrafPtr {
 public:
  explicit Surface(Window& window);
  ~Surface() override;

  Window& window() const { return window_; }
  const QImage& pixels() const { return pixels_; }

  // `area` is in window coordinates.
  void invalidate(const QRect& area);

  // False while the surface is being drawn: what is marked meanwhile waits for the next round.
  bool needsDisplay() const;
  void display();

  // Drawing leaves the pixels opaque, as each display lays the background first, unless something
  // cleared a part of them. Then they may be transparent.
  bool mayBeTranslucent() const { return cleared_; }
  static void noteClearedPixels(const QPaintDevice* device);

  QSize portSize() const override;
  QImage* portPixels() override { return &pixels_; }
  void portPixelsChanged() override;

 private:
  void fitPixels();

  Window& window_;
  QImage pixels_;
  QRect dirty_;
  bool displaying_ = false;
  bool cleared_ = false;
};

}  // namespace carbon

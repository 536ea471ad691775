#include "platform/carbon/windows/Surface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <optional>
#include <vector>

#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Window.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

// Holds whatever paints `pixels` meanwhile to `area`, given in the image's own coordinates. Unlike
// a painter's clip, which any drawing code may replace (the style does, to draw a tab), it cannot
// be widened: drawing outside the area would wipe out pixels that nobody redraws.
class SystemClip {
 public:
  SystemClip(QImage& pixels, const QRect& area) : engine_(pixels.paintEngine()) {
    const qreal ratio = pixels.devicePixelRatio();
    engine_->setSystemClip(QTransform::fromScale(ratio, ratio).mapRect(area));
  }
  ~SystemClip() { engine_->setSystemClip(QRegion()); }
  SystemClip(const SystemClip&) = delete;
  SystemClip& operator=(const SystemClip&) = delete;

 private:
  QPaintEngine* engine_;
};

// The pixels of the last surface that went, for the next one of their size: a dialog that is
// opened again and again then paints into memory that it has, instead of memory that the allocator
// gave back to the system when the dialog closed and that must be faulted in once more. Never
// destroyed: a host may dispose its windows from a static destructor.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QImage& sparePixels() {
  static lifetime::Forever<QImage> pixels;
  return *pixels;
}

std::vector<Surface*>& livingSurfaces() {
  static lifetime::Forever<std::vector<Surface*>> surfaces;
  return *surfaces;
}

}  // namespace

Surface::Surface(Window& window) : window_(window) { livingSurfaces().push_back(this); }

Surface::~Surface() {
  std::erase(livingSurfaces(), this);
  if (!pixels_.isNull()) sparePixels() = std::move(pixels_);
}

void Surface::noteClearedPixels(const QPaintDevice* device) {
  for (Surface* surface : livingSurfaces()) {
    if (&surface->pixels_ == device) surface->cleared_ = true;
  }
}

void Surface::invalidate(const QRect& area) {
  dirty_ |= area;
  EventQueue::instance().wake();
}

bool Surface::needsDisplay() const {
  return !dirty_.isEmpty() && !displaying_ && window_.isVisible();
}

void Surface::display() {
  if (!needsDisplay()) return;
  const auto kept = window_.keep();
  const QScopedValueRollback displaying(displaying_, true);
  fitPixels();
  const QPoint offset = window_.contentOffset();
  const QRect dirty = std::exchange(dirty_, {}) & QRect(offset, portSize());
  if (pixels_.isNull() || dirty.isEmpty()) return;

  const PortScope current(this);
  // Only pixels outside the area need guarding. Without any, each clip that the views set would
  // only be intersected with the whole image.
  std::optional<SystemClip> clip;
  if (dirty != QRect(offset, portSize())) clip.emplace(pixels_, dirty.translated(-offset));
  QPainter painter(&pixels_);
  painter.translate(-offset);
  painter.fillRect(dirty, window_.background());
  window_.rootView().draw(painter, dirty);
  if (window_.canvas()) window_.canvas()->update(dirty.translated(-offset));
}

void Surface::fitPixels() {
  const qreal ratio = window_.canvas()->devicePixelRatio();
  const QSize size = portSize() * ratio;
  if (pixels_.size() == size) return;
  QImage& spare = sparePixels();
  if (spare.size() == size && spare.format() == kFormat) {
    pixels_ = std::exchange(spare, QImage());
  } else {
    pixels_ = QImage(size, kFormat);
  }
  pixels_.setDevicePixelRatio(ratio);
  dirty_ = QRect(window_.contentOffset(), portSize());
}

QSize Surface::portSize() const { return window_.content().size(); }

void Surface::portPixelsChanged() {
  if (!displaying_ && window_.canvas()) window_.canvas()->update();
}

}  // namespace carbon

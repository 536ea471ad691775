/*
 * Keeps track of the current QuickDraw port and opens Core Graphics contexts on port pixels. The
 * current port is one global, and null means none; resolve() then supplies a placeholder, so
 * settings can still be written and read. PortScope objects link into a chain and put the earlier
 * port back as they end. A context from QDBeginCGContext has to be closed by QDEndCGContext with
 * the same port, which is then told that its pixels changed.
 */
#include "platform/carbon/qt/Port.h"

#include <QPaintEngine>
#include <memory>

#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"

namespace {

constexpr int16_t kPixelDepth = 32;

CGrafPtr current = nullptr;

OpaqueGrafPtr& resolve(CGrafPtr port) {
  static OpaqueGrafPtr withoutPixels;
  return port ? *port : withoutPixels;
}

// The painter of a context that was begun on a port. An image takes one painter at a time, so the
// one that is painting the window is borrowed. Without pixels, drawing goes nowhere.
class PortPainter {
 protected:
  explicit PortPainter(QImage* pixels) {
    if (!pixels || pixels->isNull()) pixels = &nowhere_;
    if (pixels->paintingActive()) {
      active_ = pixels->paintEngine()->painter();
    } else {
      own_.begin(pixels);
    }
  }

  // Declared before own_, so that the painter is destroyed before the image it may be painting on.
  QImage nowhere_{1, 1, QImage::Format_ARGB32_Premultiplied};
  QPainter own_;
  // When a painter is borrowed, own_ is not begun, and destroying it leaves the borrowed one
  // running.
  QPainter* active_ = &own_;
};

// PortPainter has to be the first base, because CGContext is constructed from the active_ it sets.
struct PortContext : private PortPainter, public CGContext {
  explicit PortContext(OpaqueGrafPtr& port) : PortPainter(port.portPixels()), CGContext(*active_) {
    // A borrowed painter may carry a transform from the window; the flip must start from the
    // port's own corner.
    painter().setWorldTransform({});
    carbon::flipVertically(painter(), 0, port.portSize().height());
  }
};

}  // namespace

// Clears both places that could still point at a dying port: the global and the scopes waiting to
// restore it.
OpaqueGrafPtr::~OpaqueGrafPtr() {
  if (current == this) current = nullptr;
  carbon::PortScope::forget(this);
}

OpaqueGrafPtr& carbon::currentPort() { return resolve(current); }

// previous_ is taken before the body replaces current. Scopes must end in the reverse order of
// their creation, or the chain and the restored port go wrong.
carbon::PortScope::PortScope(CGrafPtr port) : previous_(current), outer_(innermost_) {
  innermost_ = this;
  current = port;
}

carbon::PortScope::~PortScope() {
  current = previous_;
  innermost_ = outer_;
}

void carbon::PortScope::forget(CGrafPtr port) {
  for (PortScope* scope = innermost_; scope; scope = scope->outer_) {
    if (scope->previous_ == port) scope->previous_ = nullptr;
  }
}

void GetPort(CGrafPtr* port) { *port = current; }

void SetPort(CGrafPtr port) { current = port; }

QDRect* GetPortBounds(CGrafPtr port, QDRect* bounds) {
  // The rectangle is filled top, left, bottom, right: a port 640 wide and 480 high gives {0, 0,
  // 480, 640}.
  const QSize size = resolve(port).portSize();
  *bounds = {0, 0, static_cast<int16_t>(size.height()), static_cast<int16_t>(size.width())};
  return bounds;
}

int16_t GetPortPixelDepth(CGrafPtr) { return kPixelDepth; }

bool IsPortColor(CGrafPtr) { return true; }

void TextFont(int16_t family) { carbon::currentPort().textFont.family = family; }

void TextSize(int16_t size) { carbon::currentPort().textFont.size = size; }

void TextFace(int16_t style) { carbon::currentPort().textFont.style = style; }

int16_t GetPortTextFont(CGrafPtr port) { return resolve(port).textFont.family; }

int16_t GetPortTextSize(CGrafPtr port) { return resolve(port).textFont.size; }

int16_t GetPortTextFace(CGrafPtr port) { return resolve(port).textFont.style; }

void RGBForeColor(const RGBColor* color) { carbon::currentPort().textColor = carbon::toQt(*color); }

OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* context) {
  *context = new PortContext(resolve(port));
  return noErr;
}

OSStatus QDEndCGContext(CGrafPtr port, CGContextRef* context) {
  if (!*context) return paramErr;
  // Deleted before the port is notified, so that a painter of its own has finished with the
  // pixels.
  delete static_cast<PortContext*>(*context);
  *context = nullptr;
  resolve(port).portPixelsChanged();
  return noErr;
}

#pragma once

#include <QColor>
#include <QImage>
#include <optional>

#include "platform/carbon/Types.h"
#include "platform/carbon/qt/FontSpec.h"

// What a CGrafPtr points to. This class is the port without pixels; a window overrides the virtual
// operations. A port that is destroyed stops being current.
struct OpaqueGrafPtr {
  OpaqueGrafPtr() = default;
  virtual ~OpaqueGrafPtr();
  OpaqueGrafPtr(const OpaqueGrafPtr&) = delete;
  OpaqueGrafPtr& operator=(const OpaqueGrafPtr&) = delete;

  virtual QSize portSize() const { return {0, 0}; }
  virtual QImage* portPixels() { return nullptr; }
  // Called when a context that was begun on the pixels has ended.
  virtual void portPixelsChanged() {}

  carbon::FontSpec textFont;
  std::optional<QColor> textColor;
  std::optional<QRect> clip;  // Only kept: whoever begins a context applies it.
};

namespace carbon {

OpaqueGrafPtr& currentPort();

// Makes a port current for a scope. A window's port must be current while its views draw.
class PortScope {
 public:
  explicit PortScope(CGrafPtr port);
  ~PortScope();
  PortScope(const PortScope&) = delete;
  PortScope& operator=(const PortScope&) = delete;

 private:
  friend struct ::OpaqueGrafPtr;

  // Keeps the open scopes from going back to a port that is being destroyed.
  static void forget(CGrafPtr port);

  static inline PortScope* innermost_ = nullptr;
  CGrafPtr previous_;
  PortScope* outer_;
};

}  // namespace carbon

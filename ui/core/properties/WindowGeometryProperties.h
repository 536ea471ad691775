#pragma once

#include "ui/core/properties/GeometryProperties.h"

namespace Wexel {

// A window's geometry: that of its content, and frameBounds, frameLocation and frameSize, which
// include the title bar and the border.
class WindowGeometryProperties : public GeometryProperties {
 public:
  WindowGeometryProperties();

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;

 private:
  static const MemberTable& windowMembers();
};

}  // namespace Wexel

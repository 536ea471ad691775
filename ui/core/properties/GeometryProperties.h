#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// Position and size. Only location and size are stored; bounds is made of the two. A size is kept
// between the minimum and the maximum, and where those conflict the maximum wins.
class GeometryProperties : public UIElementProperties {
 public:
  GeometryProperties();

  // Bounds answer kUndefined until both their halves exist.
  Code get(LiveObject& owner, int32_t id, Variant& result, Error* errors) override;

 protected:
  explicit GeometryProperties(const MemberTable& table);

  static const MemberTable& members();

  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;

  Variant readBounds(ElementBase& element, int32_t locationID, int32_t sizeID);

 private:
  Variant readPreferredSize(ElementBase& element);
  void writeBounds(ElementBase& element, const Variant& value);
  void writeLimit(ElementBase& element, int32_t id, const Variant& value);
  void replace(ElementBase& element, int32_t id, const Ref<LiveObject>& value);
};

}  // namespace Wexel

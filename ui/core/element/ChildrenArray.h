#pragma once

#include "platform/ktcore/LiveArray.h"
#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;

// The script class "Collection": an element's children by index, as they were when it was made,
// and by their present names. It holds the element, and becomes invalid with it.
class ChildrenArray final : public KtCore::LiveArray {
 public:
  explicit ChildrenArray(ElementBase& element);

  Code getIDForName(const String& name, Member& member) override;
  Code getNameForID(int32_t id, String& name) override;
  MemberKind getType(int32_t id) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  bool notify(KtCore::Message& message) override;

 private:
  ~ChildrenArray() override;

  Ref<ElementBase> element_;
  Ref<LiveComponent> names_;  // null when the element does not name its children
};

}  // namespace Wexel

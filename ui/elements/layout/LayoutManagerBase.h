#pragma once

#include "platform/ktcore/WeakRef.h"
#include "ui/core/element/ElementBase.h"
#include "ui/elements/layout/LayoutElement.h"

namespace Wexel {

class LayoutPass;

// Lays out one container. Scripts may keep a manager for longer than its container lives; its
// operations then answer kNotAFunction.
//
// A failure stops the pass where it is. Its entries go to `errors`, followed by one that names the
// operation.
class LayoutManagerBase : public LiveObject {
 public:
  // Null once the container has been removed.
  ElementBase* getContainer() const;

  // Gives every child a location and a size, and the container a preferred size.
  Code layout(LayoutMode mode, bool strict, Error* errors);

  // The same with the older arrangement. It is as strict as the last other pass was.
  Code layoutVersion2(LayoutMode mode, Error* errors);

  // Fits the children to the size that the container has now.
  Code resize(bool strict, Error* errors);

 protected:
  LayoutManagerBase(const String& className, ElementBase& container);

 private:
  Code runPass(void (LayoutPass::*pass)(), LayoutMode mode, Error* errors);

  KtCore::WeakRef<ElementBase> container_;
  bool strict_ = false;
  int32_t nesting_ = 0;
};

}  // namespace Wexel

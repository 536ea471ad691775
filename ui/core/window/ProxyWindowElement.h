#pragma once

#include "platform/ktcore/WeakRef.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {

class UIWorkspace;

// Stands for a window of the host's, as the top of the elements that the host put into its views.
// Scripts can read its geometry and state, but neither change them nor hear its events. The list of
// windows holds it until the toolkit ends.
class ProxyWindowElement final : public WindowElement {
 public:
  // The one proxy of that native window; null on failure. With a workspace, a new one takes that
  // workspace's name and the class name "Workspace".
  static ProxyWindowElement* findOrCreate(UIWorkspace* workspace, void* nativeWindow,
                                          WidgetCreator creator, Error* errors = nullptr);

  explicit ProxyWindowElement(UIWorkspace* workspace);

  using WindowElement::getAs;
  void* getAs(int32_t tag) override;
  bool canAddChildType(const String& typeWord) const override;

  using WindowElement::fireEvent;
  Code fireEvent(const String& callback, const Array& args, Variant& result,
                 Error* errors) override;

 private:
  KtCore::WeakRef<LiveObject> workspace_;
};

}  // namespace Wexel

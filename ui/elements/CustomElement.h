#pragma once

#include "ui/elements/StandardElement.h"

namespace Wexel {

// An element that a script or the host draws. Its members follow from its creation flags, which
// come from the type word for the class "Custom" and from the host for a class of the host's.
class CustomElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

  // A new class, allowed in any container. Throws kTypeAlreadyRegistered and then changes nothing.
  static void registerHostType(const String& className, const String& typeWord,
                               CreationFlags creationFlags, LiveObject* notifier);

  Ref<ElementBase> createInstance(ElementBase* parent, const String& typeWord,
                                  const Array& args) override;

 protected:
  void typeChanged(const String& typeWord) override;
};

}  // namespace Wexel

/*
 * Turns the constant description of an element class into a registered prototype, and makes the
 * title components that such descriptions name.
 */
#include "ui/elements/ElementClass.h"

#include "ui/core/properties/TitleProperties.h"
#include "ui/elements/StandardElement.h"
#include "ui/elements/layout/TitleLayout.h"

namespace Wexel {

Ref<UIElementProperties> makeTitleComponent(int32_t margin) {
  const auto settings = TitleSettings::classDefault(Rect(margin, margin, margin, margin));
  const auto component = makeRef<TitleProperties>();
  component->setDefaultLayout(makeRef<TitleLayout>(settings));
  return component;
}

void registerElementClass(const ElementClass& elementClass, WidgetCreator creator) {
  // The list of type words must not be empty, as its first entry is read unchecked. The prototype
  // has no parent.
  const char* typeWord = elementClass.typeWords.begin()->word;
  StandardElement::create({elementClass, typeWord, nullptr, creator})
      ->registerPrototype(elementClass.typeWords);
}

}  // namespace Wexel

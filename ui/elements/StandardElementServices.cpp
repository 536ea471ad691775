/*
 * Connects the ElementServices interface to the layout, menu and custom element classes by passing
 * its calls on to them. The object holds no state of its own, so one instance serves all callers.
 */
#include "ui/elements/StandardElementServices.h"

#include "ui/elements/CustomElement.h"
#include "ui/elements/layout/AutoLayoutManager.h"
#include "ui/elements/layout/LayoutElement.h"
#include "ui/elements/menus/MenuElement.h"

namespace Wexel {
namespace {

class StandardElementServices final : public ElementServices {
 public:
  Ref<LiveObject> createLayoutManager(ElementBase& container) override {
    return makeRef<AutoLayoutManager>(container);
  }

  Code layoutElement(ElementBase& container, Error* errors) override {
    // The qualification is needed: the plain name would find this method and not the function.
    return Wexel::layoutElement(container, errors);
  }

  void registerCustomType(const String& className, const String& typeWord,
                          CreationFlags creationFlags, LiveObject* notifier) override {
    CustomElement::registerHostType(className, typeWord, creationFlags, notifier);
  }

  void setMenuIdPrefixes(const char* first, const char* second, const char* third) override {
    MenuElement::setIdPrefixes(first, second, third);
  }

  void destroyAllMenus() override { MenuElement::destroyAll(); }
};

}  // namespace

ElementServices& standardElementServices() {
  // Built at the first call, then kept until the program ends.
  static StandardElementServices services;
  return services;
}

}  // namespace Wexel

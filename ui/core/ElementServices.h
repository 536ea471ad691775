#pragma once

#include "ui/core/Identifiers.h"
#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;

// What the core needs of the element classes and layout managers, which are built on top of it.
// The toolkit object is given the implementation; operations throw RuntimeError.
class ElementServices {
 public:
  // Those of the toolkit object. Throws kNotInitialized without one.
  static ElementServices& get();

  // The layout manager with which a container starts.
  virtual Ref<LiveObject> createLayoutManager(ElementBase& container) = 0;

  // The first layout of a container, by whatever its "layout" property holds.
  virtual Code layoutElement(ElementBase& container, Error* errors) = 0;

  // Makes and registers the prototype of an element type of the host's.
  virtual void registerCustomType(const String& className, const String& typeWord,
                                  CreationFlags creationFlags, LiveObject* notifier) = 0;

  // Lets scripts reach the host's menus, and ends that.
  virtual void setMenuIdPrefixes(const char* first, const char* second, const char* third) = 0;
  virtual void destroyAllMenus() = 0;

 protected:
  ~ElementServices() = default;
};

}  // namespace Wexel

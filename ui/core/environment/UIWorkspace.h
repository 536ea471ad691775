#pragma once

#include <vector>

#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;

// The script class "Workspace": a named area of the screen. It holds elements through a container
// that a subclass supplies; this class has none, so only its name and geometry are of use. When the
// toolkit ends it loses its name and its container.
//
// Operations throw RuntimeError: without a container, adding and removing give kNotSupported and
// the searches kInternalError.
class UIWorkspace : public LiveObject {
 public:
  struct Child {
    Ref<ElementBase> element;
    String name;
  };

  // Where the platform is to put an element. The numbers mean what its widget library says.
  struct Placement {
    int32_t first = 0;
    int32_t second = 0;
  };

  explicit UIWorkspace(String name);

  virtual String getName() const { return name_; }

  // The screen, by default.
  virtual Rect getBounds();
  KtCore::Point getLocation();
  KtCore::Point getSize();

  // Null when there is none.
  ElementBase* getContainer();

  // Takes a type and the creation arguments, without bounds between them. Null when none was made.
  virtual Ref<ElementBase> addElement(const Array& args);
  virtual void removeElement(const Variant& element);

  // The container's children of that type, or all of them for the empty text.
  virtual std::vector<Child> getElements(const String& type);

  // Null when there is none. The second looks at direct children only.
  virtual Ref<ElementBase> findElement(const String& name);
  virtual ElementBase* findElementForNativeHandle(void* nativeHandle);

  virtual Placement queryElement(const String& name, const String& locator);

  // Empty for an object that is not in the workspace.
  String getElementType(LiveObject& object);
  String getElementText(LiveObject& object);
  virtual bool containsElement(LiveObject& object);

  // Calls the object's script method of this name.
  virtual void setConfiguration(LiveObject& object, const String& configuration);

  virtual void detach();

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;
  bool notify(KtCore::Message& message) override;

 protected:
  ~UIWorkspace() override;

  // Asked until it answers one. It may throw RuntimeError, which then fails the operation that
  // needed the container, with that error; null fails it with kNotSupported (or kInternalError).
  virtual Ref<ElementBase> createContainer();

 private:
  Variant read(int32_t id);
  Variant runMethod(int32_t id, const Array& args);
  String readElementText(LiveObject& object, int32_t id);

  String name_;
  Ref<ElementBase> container_;
  bool attached_ = true;
};

}  // namespace Wexel

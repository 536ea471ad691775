#pragma once

#include <map>

#include "ui/core/properties/MemberTable.h"

namespace Wexel {

class ElementBase;

// Serves a group of script members for any element that it is added to. The values live in the
// elements, so one component can be shared by all elements of a class.
//
// A property reads the element's stored value, or else the component's default. A write is
// converted, stored and, when it changed the value, pushed to the widget. The class's MemberTable
// says how; a subclass overrides the hooks for the members that need more.
class UIElementProperties : public LiveComponent {
 public:
  // These run the hooks and turn what they throw into a code. An owner that is no element gives
  // kInternalError.
  Code get(LiveObject& owner, int32_t id, Variant& result, Error* errors) override;
  Code put(LiveObject& owner, int32_t id, const Variant& value, Error* errors) override;
  Code call(LiveObject& owner, int32_t id, const Array& args, Variant& result,
            Error* errors) override;

  // Gives the element the objects that belong to it alone. Most components have none.
  virtual void attachToElement(ElementBase& element);

  // Replaces the table's default, for this instance of the component.
  void setDefault(int32_t id, Variant value);

  // Asks the widget for the value. `result` stays as it is when there is nobody to ask.
  virtual void pullValue(ElementBase& element, int32_t id, Variant& result);

  // Hands the value to the widget. False when it has to wait for one.
  virtual bool pushValue(ElementBase& element, int32_t id, const Variant& value);

 protected:
  // The table must outlive the component.
  explicit UIElementProperties(const MemberTable& table);

  // The hooks, which fail by throwing RuntimeError. `write` gets only read-write properties and
  // `invoke` only methods. The element is kept alive meanwhile, but a script may remove it.
  virtual Variant read(ElementBase& element, int32_t id);
  virtual void write(ElementBase& element, int32_t id, const Variant& value);
  virtual Variant invoke(ElementBase& element, int32_t id, const Array& args);

  // The end of every write: stores a converted value, and pushes it if it is new.
  void store(ElementBase& element, int32_t id, const Variant& value);

  Variant getDefault(int32_t id) const;

 private:
  const MemberTable& table_;
  std::map<int32_t, Variant> defaults_;
};

}  // namespace Wexel

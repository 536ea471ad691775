#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// Makes a container's children its properties, under their names. It learns the names through two
// methods that only C++ can call, so every container needs an instance of its own.
class ChildnameProperties : public UIElementProperties {
 public:
  ChildnameProperties();

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;

 private:
  void addName(ElementBase& container, const String& name, const Variant& child);
  void removeName(ElementBase& container, const String& name);

  LivePropertyManager names_;
};

}  // namespace Wexel

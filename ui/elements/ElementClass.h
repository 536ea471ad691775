#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "ui/core/Identifiers.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

class StandardElement;
struct ElementOrigin;

// Where an element gets one of its components from: `shared<T>`, `own<T>` or `title<margin>`.
using ComponentSource = Ref<UIElementProperties> (*)();

// Most components keep nothing of an element, so one instance serves all.
template <class Component>
Ref<UIElementProperties> shared() {
  static const auto instance = makeRef<Component>();
  return instance;
}

template <class Component>
Ref<UIElementProperties> own() {
  return makeRef<Component>();
}

// A title that by default stands before its control, with `margin` around the two.
Ref<UIElementProperties> makeTitleComponent(int32_t margin);

template <int32_t margin>
Ref<UIElementProperties> title() {
  static const auto instance = makeTitleComponent(margin);
  return instance;
}

template <class Element>
Ref<StandardElement> make(const ElementOrigin& origin) {
  return makeRef<Element>(origin);
}

// Everything in which most element classes differ. A class that also needs code of its own derives
// from StandardElement and names itself in `make`.
struct ElementClass {
  struct TypeWord {
    const char* word;
    const char* parentClass = ElementRegistry::kAnyParent;
  };

  // One of the arguments that follow the bounds in a call of `add`.
  struct Argument {
    static constexpr int32_t kNotGiven = -1;

    int32_t property;
    int32_t index;
    std::optional<int32_t> fallback = {};  // put when the argument is left out
    bool mustBeAccepted = false;           // otherwise a bad value is passed over
  };

  // A creation property that sets a flag when it is true.
  struct CreationSwitch {
    const char* name;
    CreationFlags flag;
  };

  // The same for a given flag of the class's own family.
  template <std::derived_from<GivenFlagFamily> Family>
  struct GivenSwitch {
    const char* name;
    Flags<Family> flag;
  };

  // A class's given switches, after the family that they all belong to:
  //
  //   .givenFlagSwitches = {ListFlagFamily(), {{"multiselect", ListFlag::kMultiselect}}},
  class GivenSwitches {
   public:
    struct Row {
      const char* name;
      GivenFlags flag;
    };

    constexpr GivenSwitches() = default;
    template <std::derived_from<GivenFlagFamily> Family>
    consteval GivenSwitches(Family, std::initializer_list<GivenSwitch<Family>> switches)
        : count_(switches.size()) {
      if (switches.size() > rows_.size()) throw "more switches than a class can have";
      size_t index = 0;
      for (const auto& [name, flag] : switches) rows_[index++] = {name, GivenFlags(flag.bits())};
    }

    const Row* begin() const { return rows_.data(); }
    const Row* end() const { return rows_.data() + count_; }

   private:
    std::array<Row, 8> rows_{};
    size_t count_ = 0;
  };

  const char* name;
  std::initializer_list<TypeWord> typeWords;  // the first is that of the prototype
  CreationFlags creationFlags;
  int32_t tag = ElementTag::kElement;
  const char* defaultEvent = nullptr;
  std::initializer_list<ComponentSource> components;  // a later one goes before an earlier one
  std::initializer_list<Argument> arguments = {};     // in the order in which they are put
  int32_t propertiesIndex = 0;                        // of the argument with creation properties
  GivenSwitches givenFlagSwitches = {};
  std::initializer_list<CreationSwitch> creationFlagSwitches = {};
  Ref<StandardElement> (*make)(const ElementOrigin&) = nullptr;
};

// Makes the prototype of the class, through which scripts can add its elements from then on.
// Throws RuntimeError, and registers nothing, when one of its type words is taken.
void registerElementClass(const ElementClass& elementClass, WidgetCreator creator);

}  // namespace Wexel

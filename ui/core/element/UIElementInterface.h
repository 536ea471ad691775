#pragma once

#include <map>
#include <vector>

#include "ui/core/widget/UIWidget.h"

namespace Wexel {

// What the elements of a host's own type can do.
namespace CustomTypeFlag {
inline constexpr uint32_t kContainer = 0x1;
inline constexpr uint32_t kControl = 0x2;
inline constexpr uint32_t kText = 0x4;
inline constexpr uint32_t kTextSelection = 0x8;
inline constexpr uint32_t kSlidingValue = 0x10;
inline constexpr uint32_t kBoolValue = 0x20;
inline constexpr uint32_t kTakesFocus = 0x40;
}  // namespace CustomTypeFlag

// An element as a host application sees it, through `getAs(ElementTag::kHostInterface)`. Nothing
// here throws. A notifier is told kElementCreated and kElementDestroyed of every element of its
// type, and is held while the type is registered.
class UIElementInterface {
 public:
  using CreationProperties = std::map<String, Variant>;

  virtual ElementBase& getElement() = 0;
  virtual const CreationProperties& getCreationPropertyTable() const = 0;

  // Only "style" and "theme"; any other name is kUndefined.
  virtual Code setCreationProperty(const String& name, const Variant& value) = 0;

  // A new class of elements, allowed in any container. `flags` are those of CustomTypeFlag.
  virtual Code registerCustomType(const String& className, const String& typeWord, uint32_t flags,
                                  LiveObject* notifier, Error* errors) = 0;

  // Further type words for this element's class: wherever the class may stand, or under one class.
  virtual Code registerType(const String& typeWord, LiveObject* notifier, Error* errors) = 0;
  virtual Code registerType(const String& typeWord, const String& parentClass, LiveObject* notifier,
                            Error* errors) = 0;
  virtual Code unregisterType(const String& typeWord, Error* errors) = 0;
  virtual bool isTypeRegistered(const String& typeWord, const String& parentClass) const = 0;

  // By class name ("Button"), or by parent class and type word ("ListBox:item", "*:button").
  virtual ElementBase* findPrototype(const String& key) const = 0;

  // Who makes this class's widgets in windows of that theme. Answers the creator it replaces.
  virtual WidgetCreator setWidgetCreator(const String& theme, WidgetCreator creator) = 0;
  virtual WidgetCreator getWidgetCreator(const String& theme) const = 0;

  // Add to the properties that cannot be written, or not be used at all. An empty list ends that.
  virtual void setReadOnlyProperties(const std::vector<int32_t>& ids) = 0;
  virtual void setHiddenProperties(const std::vector<int32_t>& ids) = 0;

  // From now on these are always read from the widget, and every write reaches it.
  virtual void setHostManagedProperties(const std::vector<int32_t>& ids) = 0;

  // These pass over the read-only and hidden marks.
  virtual Code putUnchecked(int32_t id, const Variant& value) = 0;
  virtual Code setLocation(Position location) = 0;
  virtual Code setSize(Size size) = 0;

  // Keeps the focus inside this container; kCannotExecute for other elements.
  virtual Code enableTabCycling() = 0;

  // Tells a window that it became active or inactive; kUnknownElementType for other elements.
  virtual Code setActive(bool active) = 0;

 protected:
  virtual ~UIElementInterface() = default;
};

}  // namespace Wexel

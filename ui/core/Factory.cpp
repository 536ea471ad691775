/*
 * Keeps the pointer to the current factory and ties the toolkit's error texts and two event
 * classes to that object's life. The constructor registers the classes, publishes the object and
 * defines the texts, and the destructor takes all of it back. The dialog functions put in a
 * standard title where none is given and pass the rest to KtCore.
 */
#include "ui/core/Factory.h"

#include "platform/ktcore/Dialogs.h"
#include "ui/core/RuntimeError.h"
#include "ui/events/UIBrush.h"
#include "ui/events/UIPen.h"
#include "ui/events/WlUIEventObject.h"

namespace Wexel {
namespace {

// The constructor and the destructor both walk this table, so a new row is defined and removed
// without further code.
constexpr struct {
  Code code;
  const char* text;
} kErrorTexts[] = {
    {kNotInitialized, "Wexel is not initialized"},
    {kUnknownElementType, "UI element type '%1' is unknown or invalid in this context"},
    {kElementTypeRequired, "UI element type is required"},
    {kItemTypeRequired, "List item type is required"},
    {kBadSelection, "selection target '%1' is not a list index or ListItem"},
    {kCannotCreateControl, "Error creating UI framework control for '%1'"},
    {kCannotSetBounds, "Error setting initial bounds for '%1'"},
    {kCannotSetText, "Error setting initial text for '%1'"},
    {kInvalidImageData, "Invalid image data"},
    {kInvalidFontName, "Invalid font name '%1'"},
    {kInvalidFontStyle, "Invalid font style '%1'"},
    {kElementTypeNotSupported, "Element type '%1' is not supported by this application"},
    {kUnknownAlignment, "Unknown alignment '%1'"},
    {kInvalidAlignment, "Invalid alignment combination: offending value is '%1'"},
    {kCannotSetProperty, "Cannot set %1 property for this element type"},
    {kTypeAlreadyRegistered, "Cannot change registration of existing type '%1'"},
};

constexpr const char* kAlertTitle = "Script Alert";
constexpr const char* kPromptTitle = "Script Prompt";

Factory* theFactory = nullptr;

}  // namespace

Factory* Factory::get() { return theFactory; }

Factory& Factory::require() {
  if (!theFactory) throw RuntimeError(kNotInitialized);
  return *theFactory;
}

Factory::Factory(ResourceNameService& resourceNames, FrameworkInfo& frameworkInfo)
    : resourceNames_(resourceNames),
      frameworkInfo_(frameworkInfo),
      eventClass_(makeRef<WlEventObject>()),
      uiEventClass_(makeRef<WlUIEventObject>()) {
  eventClass_->registerClass();
  uiEventClass_->registerClass();
  // From here get() finds the object, but its subclass is not constructed yet, so the pure virtual
  // functions must not be called through it until the constructors have finished.
  theFactory = this;
  for (const auto& [code, text] : kErrorTexts) Error::defineError(code, text);
}

// The subclass part is already destroyed here, and with it the two services if they are its
// members, so their references must not be used. The pointer is cleared last, after the classes
// are unregistered.
Factory::~Factory() {
  for (const auto& [code, text] : kErrorTexts) Error::undefineError(code);
  eventClass_->unregisterClass();
  uiEventClass_->unregisterClass();
  theFactory = nullptr;
}

void Factory::alert(const String& text, const String& title, bool isError) {
  KtCore::Dialogs::alert(title.empty() ? kAlertTitle : title, text, isError);
}

bool Factory::confirm(const String& text, const String& title, bool yesIsDefault) {
  return KtCore::Dialogs::confirm(title.empty() ? kAlertTitle : title, text, yesIsDefault);
}

std::optional<String> Factory::prompt(const String& text, const String& value,
                                      const String& title) {
  return KtCore::Dialogs::prompt(title.empty() ? kPromptTitle : title, text, value);
}

Ref<UIBrush> Factory::newThemeBrush(intptr_t) { return nullptr; }

Ref<UIPen> Factory::newThemePen(intptr_t, double) { return nullptr; }

}  // namespace Wexel

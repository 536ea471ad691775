/*
 * Carries a top-level element from its arguments to its appearance on screen. The first window
 * made with a widget creator becomes the class object, and windows made while it exists enter its
 * list of children. `initialize` sets the type and then applies resource text, title, bounds and
 * creation properties. `show` works from what they left: it picks the buttons, lays out, pushes
 * the properties and centres last. The default and cancel buttons are kept twice, as stored
 * property values and as raw pointers, so `forgetElement` has to clear both when an element
 * leaves.
 */
#include "ui/core/window/WindowElementBase.h"

#include "ui/core/ElementServices.h"
#include "ui/core/Text.h"
#include "ui/core/Values.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"
#include "ui/core/window/WindowGlobalProperties.h"

namespace Wexel {
namespace {

constexpr CreationFlags kWindowFlags = CreationFlag::kWindow | CreationFlag::kContainer |
                                       CreationFlag::kGraphics | CreationFlag::kBackground |
                                       CreationFlag::kTabCycling;

enum Argument { kSpecification, kTitle, kBounds, kProperties };

// A plain pointer that keeps nothing alive. The destructor and `invalidate` both reset it, so code
// here tests it before use.
WindowElementBase* theClassObject = nullptr;

UIWidget* getWidgetOf(const ElementBase* element) {
  return element ? element->getWidget() : nullptr;
}

}  // namespace

WindowElementBase* WindowElementBase::getClassObject() { return theClassObject; }

// A switch counts as off when there is no class object, no table of switches, or no entry of that
// name.
bool WindowElementBase::getCompatibilityFlag(const String& name) {
  if (!theClassObject) return false;
  const Ref switches = theClassObject->getProperty(PropertyID::kCompatibility).getLiveObject();
  Variant value;
  return switches && switches->getByName(name, value) == kOk && value.getBool();
}

WindowElementBase::WindowElementBase(const String& className, const String& typeWord,
                                     WidgetCreator creator)
    : ElementBase(className, typeWord, {}, kWindowFlags, nullptr, "onShow", creator) {
  // The class object must come first: a window made without a creator while there is none is
  // neither listed nor promoted. The `false` lists the window without holding it.
  if (theClassObject) {
    theClassObject->listChild(*this, false);
  } else if (creator) {
    addComponent(*makeRef<WindowGlobalProperties>());
    theClassObject = this;
  }
}

WindowElementBase::~WindowElementBase() {
  // Resetting the pointer first also keeps the class object from trying to unlist itself in the
  // next line.
  if (theClassObject == this) theClassObject = nullptr;
  if (theClassObject) theClassObject->unlistChild(*this);
}

// The window is already listed without being held, so it is taken out and listed again with
// `true`, which makes the list hold it.
void WindowElementBase::keepUntilToolkitEnds() {
  if (!theClassObject) throw RuntimeError(kNotInitialized);
  theClassObject->unlistChild(*this);
  theClassObject->listChild(*this, true);
}

void* WindowElementBase::getAs(int32_t tag) {
  return ElementBase::getAs(tag == ElementTag::kContainer ? ElementTag::kElement : tag);
}

void WindowElementBase::invalidate() {
  if (!isAlive()) return;
  // Ending the element may release the last outside reference, and members are still read after
  // that.
  const Ref self = this;
  pendingCenter_.reset();
  ElementBase::invalidate();
  if (theClassObject != this) return;
  // Reset before the registry is cleared, so that windows destroyed by the clearing find no class
  // object and skip the unlisting.
  theClassObject = nullptr;
  ElementRegistry::clear();
}

void WindowElementBase::typeChanged(const String& typeWord) {
  setTypeWord(typeWord);
  // Of the type words "dialog", "palette" and "window" only the first passes. The flag decides
  // whether `findButton` searches at all.
  isDialog_ = typeWord.endsWith("dialog");
}

Ref<ElementBase> WindowElementBase::createInstance(ElementBase*, const String&, const Array&) {
  throw RuntimeError(kInternalError);
}

Code WindowElementBase::createWidgets(Error* errors) {
  return catchErrors(errors, [&] { return createWidgetTree(errors); });
}

Code WindowElementBase::initialize(const Array& args, Error* errors) {
  const Code code = catchErrors(errors, [&] {
    applyArguments(args);
    return kOk;
  });
  // A window that failed halfway may have a type and some of its properties, so it is ended rather
  // than left usable.
  if (code != kOk) invalidate();
  return code;
}

// The order matters: the type is set before the host hears of the window, and the title and bounds
// are put after the resource text, so they have the last word over it.
void WindowElementBase::applyArguments(const Array& args) {
  const String specification = getRequiredArgument(args, kSpecification).getString();
  const auto [typeWord, resource] = splitTypeWord(specification);
  if (!isTypeRegistered(typeWord, ElementRegistry::kTopLevel)) {
    throw RuntimeError(kBadArgument,
                       String::print(": Invalid Window type specification (%ls)", specification));
  }
  typeChanged(typeWord);
  notifyHost(kElementCreated);
  if (!resource.empty()) applyResource(resource);

  // One code serves both puts. Each is checked at once, so the error names the argument that
  // caused it.
  Code code = kOk;
  if (putArgument(PropertyID::kText, kTitle, args, &code)) throwIfFailed(code, args[kTitle]);
  if (putArgument(PropertyID::kBounds, kBounds, args, &code)) throwIfFailed(code, args[kBounds]);
  if (setCreationPropertiesFromArgument(kProperties, args)) applyCreationProperties();
}

Code WindowElementBase::show(Error* errors) {
  return catchErrors(errors, [&] {
    // Both buttons are settled before the layout and before the properties are pushed to the
    // widget.
    findButton(PropertyID::kDefaultElement, "ok");
    findButton(PropertyID::kCancelElement, "cancel");
    if (const Code code = prepareToShow(errors)) return code;

    // Pushing "visible" would show the window from inside this show.
    setPropertyApplied(PropertyID::kVisible, true);
    pushAllProperties();
    return centerIfRequested(errors);
  });
}

// Once: from then on the property is defined, if only as null.
void WindowElementBase::findButton(int32_t id, const char* name) {
  if (isPropertyDefined(id)) return;
  // Other windows skip both searches and put null. In a dialog the second search, with the last
  // argument changed, runs only when the first finds nothing.
  ElementBase* button = isDialog_ ? findDescendant("Button", name, true) : nullptr;
  if (!button && isDialog_) button = findDescendant("Button", name, false);
  ignoreCode(put(id, button, nullptr),
             "a button that cannot be taken leaves the window without one");
}

// Given bounds settle size and place, so nothing more is done. Otherwise the window takes its
// preferred size, read after the layout.
Code WindowElementBase::prepareToShow(Error* errors) {
  if (const Code code = ElementServices::get().layoutElement(*this, errors)) return code;
  if (isPropertyDefined(PropertyID::kBounds)) return kOk;

  const bool isPlaced =
      isPropertyDefined(PropertyID::kLocation) || isPropertyDefined(PropertyID::kFrameLocation);
  // A window with neither bounds nor a location is centred with an undefined argument. A request
  // already made through `deferCenter` is kept with its own argument.
  if (!isPlaced && !pendingCenter_) deferCenter({});
  return put(PropertyID::kSize, getProperty(PropertyID::kPreferredSize), errors);
}

// An undefined argument is still a request; only an empty optional means that there is none. A
// later request replaces an earlier one.
void WindowElementBase::deferCenter(const Variant& argument) { pendingCenter_ = argument; }

Code WindowElementBase::centerIfRequested(Error* errors) {
  // The request is taken out before the call, so it is used once even if centring fails, and one
  // made during the call waits for the next show.
  const std::optional<Variant> argument = std::exchange(pendingCenter_, std::nullopt);
  Variant result;
  return argument ? call(MethodID::kCenter, {*argument}, result, errors) : kOk;
}

bool WindowElementBase::hasDefaultAndCancelElements() {
  // The values are tested for objects, not for being defined, because `findButton` also stores
  // null.
  return isDialog_ && getStoredValue(PropertyID::kDefaultElement).isLiveObject() &&
         getStoredValue(PropertyID::kCancelElement).isLiveObject();
}

void WindowElementBase::setDefaultElement(ElementBase* element) {
  // The element is remembered even when there is no native window. The widget passed on is null
  // while the button has none; `ButtonElement::createWidget` then repeats the call.
  defaultElement_ = element;
  if (auto* window = getWidgetInterface<UIWidgetWindowInterface>()) {
    window->setDefaultButton(getWidgetOf(element));
  }
}

void WindowElementBase::setCancelElement(ElementBase* element) {
  cancelElement_ = element;
  if (auto* window = getWidgetInterface<UIWidgetWindowInterface>()) {
    window->setCancelButton(getWidgetOf(element));
  }
}

void WindowElementBase::forgetElement(ElementBase& element) {
  const auto isLeaving = [&](const ElementBase* other) {
    // Removing a panel that holds the "ok" button counts as removing the button too.
    return other && (other == &element || element.isDescendant(*other));
  };
  if (isLeaving(activeControl_)) activeControl_ = nullptr;

  // The removal goes on even when the native window is no longer there to be told.
  const auto forgetButton = [&](int32_t id, ElementBase* button, auto setButton) {
    // The stored value and the pointer are tested separately, since either may refer to the
    // leaving element without the other.
    if (isLeaving(toElement(getStoredValue(id)))) setStoredValue(id, nullptr);
    if (!isLeaving(button)) return;
    // The setter clears its pointer before it tells the native window, so no pointer to the
    // leaving element remains if the telling fails.
    const Code code = catchErrors(nullptr, [&] {
      (this->*setButton)(nullptr);
      return kOk;
    });
    ignoreCode(code, "what fails on the way out has nobody to tell");
  };
  forgetButton(PropertyID::kDefaultElement, defaultElement_, &WindowElementBase::setDefaultElement);
  forgetButton(PropertyID::kCancelElement, cancelElement_, &WindowElementBase::setCancelElement);
}

}  // namespace Wexel

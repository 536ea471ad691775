#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/core/Identifiers.h"
#include "ui/core/RuntimeError.h"
#include "ui/core/element/PropertyStore.h"
#include "ui/core/element/UIElementInterface.h"

namespace Wexel {

class UIElementProperties;
class WindowElement;
class WlEventObject;
struct WidgetStyle;

using ElementList = std::vector<Ref<ElementBase>>;

// Why a handler's answer is dropped where the toolkit reports something that has happened: the
// event stands, whatever the script made of it.
inline constexpr char kEventHappened[] = "the event has happened, whatever the handler answers";

// The base of every window, container, control, list item and menu.
//
// An element knows its place in a tree, owns its children and its widget, and stores its property
// values. Its script members are served by the components that its class adds. It is fully usable
// without a widget: values are stored, and pushed when the widget arrives.
//
// Removing an element, or releasing its last reference, invalidates it and everything below it.
// Any script handler may do that, so hold a Ref to an element across a call that can run one.
// Operations without a Code for an answer throw RuntimeError.
class ElementBase : public LiveObject, public UIElementInterface {
 public:
  using Predicate = std::function<bool(ElementBase&)>;

  // ---- Identity and life (ElementBase.cpp)

  const String& getTypeWord() const { return typeWord_; }
  const String& getName() const { return name_; }

  CreationFlags getCreationFlags() const { return creationFlags_; }
  void setCreationFlags(CreationFlags flags) { creationFlags_ = flags; }
  // Whether any of `flags` is set.
  bool hasCreationFlag(CreationFlags flags) const { return bool(creationFlags_ & flags); }
  bool isContainer() const { return hasCreationFlag(CreationFlag::kContainer); }

  // The whole word, with the bits of the element's class. Those are asked of the class: a list
  // answers `hasGivenFlag(ListFlag::kItems)`, an element of another class does not compile it.
  GivenFlags getGivenFlags() const { return givenFlags_; }
  bool hasGivenFlag(GivenFlags flags) const { return bool(givenFlags_ & flags); }

  // Whether `getAs` answers this ElementTag.
  bool hasTag(int32_t tag) { return getAs(tag) != nullptr; }

  // False from the moment its invalidation begins.
  bool isAlive() const { return alive_ && isValid(); }

  using LiveObject::getAs;
  void* getAs(int32_t tag) override;
  void invalidate() override;
  void release() override;

  // ---- Making elements (ElementCreation.cpp)

  // Asked of a prototype: a new element of its class, not yet among the children of `parent`.
  virtual Ref<ElementBase> createInstance(ElementBase* parent, const String& typeWord,
                                          const Array& args) = 0;

  // The same through the prototype of the type word. Throws kUnknownElementType.
  Ref<ElementBase> createChild(const String& typeWord, const Array& args);
  ElementBase* findChildPrototype(const String& typeWord) const;
  virtual bool canAddChildType(const String& typeWord) const;

  // Adds a child for `key: ClassName {...}` in resource text.
  Code createLocal(const String& className, Ref<LiveObject>& result) override;

  // Fills the element from resource text, then applies the creation properties of everything in
  // it, children first. Throws kBadArgument with the place of a fault.
  void applyResource(const String& text);

  // Puts the argument, if it is defined, and answers whether it was.
  bool putArgument(int32_t id, int32_t index, const Array& args, Code* code = nullptr);

  // False unless that argument is an object and became the element's "properties".
  bool setCreationPropertiesFromArgument(int32_t index, const Array& args);

  // Takes in this element's "properties". An override calls this one first.
  virtual void applyCreationProperties();

  // Undefined when it is absent, or when `givenMask` names flags of which none is set.
  Variant getCreationProperty(const String& name, GivenFlags givenMask = {}) const;
  const CreationProperties& getCreationProperties() const { return creationProperties_; }

  // ---- The widget (ElementWidget.cpp)

  // Makes the widgets of this element and all below it, and pushes what is stored.
  virtual Code createWidgets(Error* errors);

  // Makes this element's alone, unless it has one. Throws kInternalError without a creator.
  virtual void createWidget();
  void setWidget(std::unique_ptr<UIWidget> widget);

  // Makes `wrapper` the element's widget, with the present one as its peer.
  void wrapWidget(std::unique_ptr<UIWidget> wrapper);

  // Invalidates the widget. It is destroyed later, with the element: it may be running a handler.
  virtual void detachWidget();

  // Null without a valid widget. `hasWidget` also counts an invalid one.
  UIWidget* getWidget() const;
  bool hasWidget() const { return widget_ != nullptr; }

  // Null without a valid widget that has this interface.
  template <class Interface>
  Interface* getWidgetInterface() const {
    UIWidget* widget = getWidget();
    return widget ? widget->getInterface<Interface>() : nullptr;
  }

  // Ends all elements that have a widget and destroys those, newest first, for the end of the
  // toolkit.
  static void destroyAllWidgets();

  // ---- The tree (ElementTree.cpp)

  // The parent, while it is alive.
  ElementBase* getValidParent() const;

  // The window at the top of the tree, or null. With `aliveOnly` every ancestor must be alive.
  WindowElement* getWindow(bool aliveOnly = true);

  bool hasChildren() const { return !children_.empty(); }
  int32_t getChildCount() const { return static_cast<int32_t>(children_.size()); }
  ElementBase& getChild(int32_t index) const { return *children_.at(index).element; }
  int32_t indexOfChild(const ElementBase& child) const;  // -1 when it is none

  // A copy, which stays good whatever handlers do to the tree.
  ElementList getChildren() const;

  // An index outside the list appends.
  virtual void insertChild(Ref<ElementBase> child, int32_t index = -1);

  // Forgets the child's name and invalidates it. Also ends a new child that was never inserted.
  virtual void removeChild(ElementBase& child);

  // One dynamic property per named child, for the component that serves those names.
  LiveObject& getNamedChildren();

  // Until `action` answers anything but kOk. Passes over children that were removed meanwhile.
  Code forEachChild(const std::function<Code(ElementBase&)>& action);

  // Also true of a new element that has yet to be inserted.
  bool isDescendant(const ElementBase& element) const;

  // Depth first; null when there is none. The second form ignores case.
  ElementBase* findDescendant(int32_t id, const Variant& value, const Predicate& filter = {});
  ElementBase* findDescendant(const String& className, const String& text, bool byName);

  // The first child with this tag from `position` on, which is set to its index; or null.
  ElementBase* nextChildWithInterface(int32_t tag, int32_t& position) const;

  // The run of adjacent radio buttons that this one is in, last first. One that has yet to be
  // inserted counts as its parent's last child.
  ElementList getRadioGroup();

  // ---- Properties (ElementProperties.cpp)

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

  // A member that the host hid is of no kind for scripts: it is not `in` the element nor listed,
  // and reading, writing or calling it reaches `get`, `put` or `call`, which refuse it with
  // kUndefined. A write to its name never makes a dynamic property of that name. C++ reaches every
  // member by id.
  Code getIDForName(const String& name, Member& member) override;
  Code createIDForName(const String& name, int32_t& id,
                       MemberKind kind = MemberKind::kReadWrite) override;
  std::vector<NamedMember> enumerate() override;

  // As a script would read it; undefined when that fails.
  Variant getProperty(int32_t id);

  // Drops the method's result.
  Code callMethod(int32_t id, const Array& args = {});

  // The element's own value, without its component's default; the widget's when none is stored.
  Variant getStoredValue(int32_t id);
  bool isPropertyDefined(int32_t id);

  // Stores the value without pushing it, and answers whether it is to be pushed: when it differs
  // from the old one and `markPending` is set.
  bool setStoredValue(int32_t id, const Variant& value, bool markPending = false,
                      bool* changed = nullptr);

  bool isPropertyStored(int32_t id) const { return properties_[id].isStored; }
  void setPropertyStored(int32_t id, bool stored) { properties_.edit(id).isStored = stored; }
  bool isPropertyApplied(int32_t id) const { return properties_[id].isApplied; }
  void setPropertyApplied(int32_t id, bool applied) { properties_.edit(id).isApplied = applied; }

  // Gives the widget a value again that it had already.
  void pushProperty(int32_t id);

  // Gives the widget every pending value; with `force`, every defined one too.
  void pushAllProperties(bool force = false);

  // Read the widget's value. The second also stores it, if it is defined; the third stores it and
  // answers whether that changed anything.
  Variant pullProperty(int32_t id);
  void refreshProperty(int32_t id);
  bool hasPropertyChanged(int32_t id);

  // For a widget over an object of the host's: what is not defined is read from there.
  void markUnsetProperties();

  // ---- Geometry, in script units (ElementGeometry.cpp)

  // Its bounds, or else its preferred size at the origin.
  Rect getBoundsFromProperties();

  // Relative to the content of its window.
  Rect getScreenBounds();

  virtual Size getPreferredSize();
  virtual Size getFrameSize(Size contentSize);
  Insets getInsets();

  // ---- Events and focus (ElementEvents.cpp)

  // The callback that an empty name stands for, such as "onClick"; empty when there is none.
  String getDefaultEventName() const { return defaultEventName_; }

  // Dispatches the event that goes with the callback, if any, and then calls the callback unless a
  // listener prevented that. kNotAFunction when the element has no such callback.
  virtual Code fireEvent(const String& callback, const Array& args, Variant& result, Error* errors);
  Code fireEvent(const String& callback);
  // Runs the event through its phases; `result` then says whether its default action is to run.
  Code dispatchEvent(WlEventObject& event, Variant& result);

  // Disables a container with its children, or enables it and those that it disabled.
  Code setEnabled(bool enabled, Error* errors);

  // Gives the focus to the next control in this container after or before `from`, or from the
  // edge. With `ascend` the search goes on in the parent. False when no control took it.
  bool moveFocus(ElementBase* from, bool forward, bool ascend);

  // Serves the descendant whose "shortcutKey" this is. False when the key was not used.
  bool handleShortcutKey(const KeyState& key);

  // ---- Descriptions and the trace log (ElementTracing.cpp)

  String describe();
  String toSource();
  void appendPropertiesSource(String& text);

  void traceLifecycle(const char* text);
  void traceError(const String& text, bool isError = true);
  void traceFrameworkEvent(const String& name);
  void traceHandlerCall(const String& callback, const char* note = nullptr);
  void traceEventObject(WlEventObject& event, const char* note = nullptr);
  void tracePropertyChange(int32_t id, const Variant& value);

  // ---- UIElementInterface (ElementHostInterface.cpp)

  ElementBase& getElement() override { return *this; }
  const CreationProperties& getCreationPropertyTable() const override {
    return creationProperties_;
  }
  Code setCreationProperty(const String& name, const Variant& value) override;
  Code registerCustomType(const String& className, const String& typeWord, uint32_t flags,
                          LiveObject* notifier, Error* errors) override;
  Code registerType(const String& typeWord, LiveObject* notifier, Error* errors) override;
  Code registerType(const String& typeWord, const String& parentClass, LiveObject* notifier,
                    Error* errors) override;
  Code unregisterType(const String& typeWord, Error* errors) override;
  bool isTypeRegistered(const String& typeWord, const String& parentClass) const override;
  ElementBase* findPrototype(const String& key) const override;
  WidgetCreator setWidgetCreator(const String& theme, WidgetCreator creator) override;
  WidgetCreator getWidgetCreator(const String& theme) const override;
  void setReadOnlyProperties(const std::vector<int32_t>& ids) override;
  void setHiddenProperties(const std::vector<int32_t>& ids) override;
  void setHostManagedProperties(const std::vector<int32_t>& ids) override;
  Code putUnchecked(int32_t id, const Variant& value) override;
  Code setLocation(Position location) override;
  Code setSize(Size size) override;
  Code enableTabCycling() override;
  Code setActive(bool active) override;

 protected:
  // A prototype has no parent and brings the creator of its class's widgets; an instance has no
  // creator. `defaultEventName` is a constant text, or null.
  ElementBase(const String& className, const String& typeWord, const String& name,
              CreationFlags creationFlags, ElementBase* parent, const char* defaultEventName,
              WidgetCreator creator = nullptr);
  ~ElementBase() override;

  // Called when "type" has changed.
  virtual void typeChanged(const String& typeWord);
  void setTypeWord(const String& typeWord) { typeWord_ = typeWord; }

  void addGivenFlags(GivenFlags flags) { givenFlags_ |= flags; }

  // A class with given flags of its own declares `hasGivenFlag` and `addGivenFlags` for its
  // family, through these.
  template <std::derived_from<GivenFlagFamily> Family>
  bool hasClassFlag(Flags<Family> flags) const {
    return (givenFlags_.bits() & flags.bits()) != 0;
  }
  template <std::derived_from<GivenFlagFamily> Family>
  void addClassFlags(Flags<Family> flags) {
    givenFlags_ |= GivenFlags(flags.bits());
  }
  void setDefaultEventName(const char* name) { defaultEventName_ = name; }

  // Sends kElementCreated or kElementDestroyed to the host's notifier for this type, if any.
  void notifyHost(int32_t messageID);

  // Lists an element among the children without becoming its parent. Unless it is held, it calls
  // `unlistChild` before it goes.
  void listChild(ElementBase& element, bool hold);
  void unlistChild(ElementBase& element);

  // As `createWidgets`, but this element's own values are not pushed.
  Code createWidgetTree(Error* errors);

  // Destroys the widgets of this element and all below it now. New ones get the same values.
  void destroyWidgets();

  // Of a window: whether a script handler of one of its elements is running, perhaps for a widget.
  bool isRunningHandler() const { return runningHandlers_ > 0; }

 private:
  struct Child {
    ElementBase* element;
    Ref<ElementBase> reference;  // null when it is only listed
  };

  bool isInnerContainer() const { return isContainer() && !hasCreationFlag(CreationFlag::kWindow); }

  void tearDown(const char* failureText);
  void invalidateStoredElements();
  void applyAllCreationProperties();
  void destroyWidget();

  ElementBase& getRoot();
  void rename(const String& name);
  void registerName();
  void forgetChild(ElementBase& child);
  void forgetChildName(ElementBase& child);
  ElementBase* searchDescendants(const Predicate& matches, const Predicate& accepts);

  UIElementProperties* findPropertyComponent(int32_t id);
  std::vector<int32_t> getPropertyIDs();
  std::vector<int32_t> getPendingIDs();
  void pushStoredValue(int32_t id);
  bool isHidden(int32_t id) const;
  bool mayBeSecret(int32_t id) const;
  void markProperties(const std::vector<int32_t>& ids, bool PropertyStore::Entry::*mark,
                      CreationFlags creationFlag);
  Variant composeBounds();
  Code repushChildBounds();

  Code putEnabled(bool enabled, Error* errors);
  Code hideChildren(Error* errors);
  Code showChildren(Error* errors);
  bool offerFocus(bool forward);
  bool canTakeFocus() const;
  bool activateByShortcut();

  String typeWord_;
  String name_;
  CreationFlags creationFlags_;
  GivenFlags givenFlags_;
  const char* defaultEventName_;
  bool alive_ = true;
  bool isReleased_ = false;  // the host has had its last notice

  ElementBase* parent_;
  String parentClass_;  // outlasts the parent, for the host's last notice
  std::vector<Child> children_;
  Ref<LiveObject> namedChildren_;

  // Kept by the root, for its whole tree.
  int32_t runningHandlers_ = 0;
  bool isRestoring_ = false;  // a new widget is getting a value of its predecessor

  // What a container did to its children, so that it can undo exactly that.
  bool hidesChildren_ = false;
  bool hiddenByParent_ = false;
  bool disabledByParent_ = false;

  PropertyStore properties_;
  CreationProperties creationProperties_;

  std::unique_ptr<UIWidget> widget_;
  uint64_t widgetNumber_ = 0;
  std::unique_ptr<WidgetStyle> formerStyle_;  // between two widgets
};

// Null unless the object or value is an element.
inline ElementBase* toElement(LiveObject* object) {
  return object ? object->getAs<ElementBase>(ElementTag::kElement) : nullptr;
}
inline ElementBase* toElement(const Variant& value) { return toElement(value.getLiveObject()); }

}  // namespace Wexel

#include "ui/elements/menus/MenuElement.h"

#include <algorithm>
#include <map>

#include "platform/lifetime/Forever.h"
#include "ui/core/Values.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/properties/MenuElementProperties.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

enum class Anchor { kBefore, kAfter, kAtEnd, kAtBeginning };

// Tried in this order, each with its blank.
constexpr struct {
  const char* keyword;
  Anchor anchor;
} kAnchors[] = {
    {"before ", Anchor::kBefore},
    {"after ", Anchor::kAfter},
    {"at the end of ", Anchor::kAtEnd},
    {"at the beginning of ", Anchor::kAtBeginning},
};

// The arguments of `new MenuElement`.
enum MenuArgument { kTypeArgument, kTextArgument, kLocationArgument, kIDArgument };

// A constructor given an id that a menu object or a host menu already has answers the same code as
// one given too few arguments: scripts test for 20 in both cases, so the code is kept.
constexpr Code kIdTaken = kMissingArgument;

// What is shared by all menu elements of the process.
struct Menus {
  // In the order of their ids, which decides among menus that all hold a host's item.
  std::map<String, Ref<MenuElement>> byId;
  bool enabled = false;
  String idPrefix;
  String menuPrefix;
  String commandPrefix;
  int32_t idCounter = 0;
};

// Never destroyed: elements may be released while the process exits.
Menus& menus() {
  static lifetime::Forever<Menus> shared;
  return *shared;
}

MenuElement* listedUnder(const String& id) {
  const auto found = menus().byId.find(id);
  return found == menus().byId.end() ? nullptr : found->second.get();
}

UIWidgetMenu* menuWidgetOf(const ElementBase& element) {
  return widgetAs<UIWidgetMenu>(element.getWidget());
}

UIWidgetMenu& requireMenuBarWidget() {
  UIWidgetMenu* bar = UIWidgetMenu::getMenuBar();
  if (!bar) throw RuntimeError(kNotInitialized);
  return *bar;
}

// Takes any number of dashes off either end, each end counting as one separator.
void takeSeparators(String& location, bool& before, bool& after) {
  while (location.startsWith("-")) {
    location = location.substr(1);
    before = true;
  }
  while (location.endsWith("-")) {
    location = location.substr(0, location.length() - 1);
    after = true;
  }
  location = location.strip();
}

Anchor takeAnchor(String& location) {
  for (const auto& [keyword, anchor] : kAnchors) {
    const String word(keyword);
    if (location.substr(0, word.length()).ucmp(word) != 0) continue;
    location = location.substr(word.length()).strip();
    return anchor;
  }
  throw RuntimeError(kBadArgument);
}

bool isOneOf(MenuKind kind, std::initializer_list<MenuKind> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// The removal of one menu object, children first, as the widgets walk their native menus.
bool removeVisitor(UIWidgetMenu& widget, bool& removed) {
  const Ref<ElementBase> element = &widget.getElement();
  if (ElementBase* parent = element->getValidParent()) parent->removeChild(*element);
  element->invalidate();
  removed = true;
  return true;
}

}  // namespace

// What `initialize` has learnt, for its failure report.
struct MenuElement::Placement {
  Ref<MenuElement> parent;
  Ref<MenuElement> reference;
  Variant givenID;
  String location;
  bool hasLocation = false;
};

// ---- The class

// Registered once it is whole, so that a failure leaves nothing behind.
void MenuElement::createMenuBar(WidgetCreator creator) {
  if (LiveObject::getFactory(kClassName)) return;
  const auto bar = Ref<MenuElement>::adopt(new MenuElement(creator));
  constexpr const char* kTypeWords[] = {"menu", "popupmenu"};
  for (const char* typeWord : kTypeWords) {
    if (bar->isTypeRegistered(typeWord, ElementRegistry::kAnyParent)) {
      throw RuntimeError(kTypeAlreadyRegistered, typeWord);
    }
  }
  ElementRegistry::registerClass(*bar);
  for (const char* typeWord : kTypeWords) ElementRegistry::registerTypeWord(typeWord, kClassName);
  bar->list();
}

void MenuElement::setIdPrefixes(const char* general, const char* menu, const char* command) {
  menus().idPrefix = String(general);
  menus().menuPrefix = String(menu);
  menus().commandPrefix = String(command);
  menus().enabled = true;
}

const String& MenuElement::getIdPrefix() { return menus().idPrefix; }
const String& MenuElement::getMenuPrefix() { return menus().menuPrefix; }
const String& MenuElement::getCommandPrefix() { return menus().commandPrefix; }

String MenuElement::idFromHostId(const String& hostID) {
  const String& prefix = getIdPrefix();
  if (hostID.startsWith(prefix)) return hostID.substr(prefix.length());
  return requireMenuBarWidget().translateId(hostID);
}

Ref<MenuElement> MenuElement::findOrCreate(const String& id) {
  if (!menus().enabled) return nullptr;
  if (MenuElement* listed = listedUnder(id)) return listed;
  try {
    const auto item = requireMenuBarWidget().findItem(id);
    return item ? makeRef<MenuElement>(id, item->kind) : nullptr;
  } catch (const RuntimeError&) {
    return nullptr;
  }
}

void MenuElement::destroyAll() {
  menus().enabled = false;
  std::vector<String> ids;
  for (const auto& [id, element] : menus().byId) ids.push_back(id);
  for (const String& id : ids) {
    if (const Ref<MenuElement> element = listedUnder(id)) element->invalidate();
  }
  menus().byId.clear();
}

// ---- Construction

MenuElement::MenuElement(WidgetCreator creator)
    : ElementBase(kClassName, "menu", "menubar", CreationFlag::kText, nullptr, "onSelect", creator),
      kind_(MenuKind::kMenuBar),
      position_(0) {
  attachComponent();
  createWidget();
  refreshFromWidget();
}

// Listed last: the list must not hold an element that failed to be made.
MenuElement::MenuElement(const String& id, MenuKind kind)
    : ElementBase(kClassName, kind == MenuKind::kCommand ? "command" : "menu", id,
                  CreationFlag::kText, nullptr, "onSelect"),
      kind_(kind),
      position_(-2) {
  attachComponent();
  if (auto widget = requireMenuBarWidget().createItemWidget(*this, id))
    setWidget(std::move(widget));
  refreshFromWidget();
  list();
}

MenuElement::MenuElement()
    : ElementBase(kClassName, "menu", {}, CreationFlag::kText, nullptr, "onSelect"),
      kind_(MenuKind::kUnplaced),
      position_(0) {
  attachComponent();
}

MenuElement::~MenuElement() { traceLifecycle("Begin destruction"); }

void MenuElement::attachComponent() {
  static const Ref<UIElementProperties> component = makeRef<MenuElementProperties>();
  addComponent(*component);
  component->attachToElement(*this);
}

void MenuElement::list() { menus().byId.insert_or_assign(getName(), Ref(this)); }

// Only its own entry: another element may hold the id that this one failed to take.
void MenuElement::unlist() {
  if (listedUnder(getName()) == this) menus().byId.erase(getName());
}

void MenuElement::refreshFromWidget() {
  using namespace PropertyID;
  for (const int32_t id : {kChecked, kEnabled, kID, kText, kType, kShortcutKey}) {
    refreshProperty(id);
  }
}

// ---- Operations

String MenuElement::getHostId() const { return getIdPrefix() + getName(); }

String MenuElement::newId() {
  String id;
  do {
    id = String::print("__ID__%d", menus().idCounter++);
  } while (listedUnder(id));
  return id;
}

UIWidgetMenu& MenuElement::requireMenuWidget() const {
  UIWidgetMenu* widget = menuWidgetOf(*this);
  if (!widget) throw RuntimeError(kBadArgument);
  return *widget;
}

// A host's item has no parent element, so its widget is asked which listed menu holds it; a host's
// menu in the menu bar is held by the bar, and by no menu of its own id.
Ref<MenuElement> MenuElement::findParentMenu() {
  if (ElementBase* parent = getValidParent()) return dynamic_cast<MenuElement*>(parent);
  if (kind_ == MenuKind::kMenu) return listedUnder("menubar");
  UIWidgetMenu* widget = menuWidgetOf(*this);
  if (!widget) return nullptr;

  std::vector<String> ids;
  for (const auto& [id, element] : menus().byId) ids.push_back(id);
  for (const String& id : ids) {
    if (id != getName() && listedUnder(id) && widget->isInMenu(id)) return listedUnder(id);
  }
  return nullptr;
}

Ref<LiveObject> MenuElement::findById(const String& id) { return findOrCreate(id); }

// The parent that the location names: the reference itself, or when it is to be a sibling, the
// menu that holds it.
Ref<MenuElement> MenuElement::resolveLocation(MenuElement* reference, bool isSibling) {
  if (!reference || reference->kind_ == MenuKind::kUnplaced) throw RuntimeError(kBadArgument);
  Ref<MenuElement> parent;
  if (!isSibling) {
    if (reference->kind_ == MenuKind::kCommand) throw RuntimeError(kBadArgument);
    parent = reference;
  } else {
    parent = reference->findParentMenu();
  }
  if (!parent || isOneOf(parent->kind_, {MenuKind::kCommand, MenuKind::kUnplaced})) {
    throw RuntimeError(kBadArgument);
  }
  return parent;
}

bool MenuElement::remove() {
  if (kind_ == MenuKind::kMenuBar) return true;
  UIWidgetMenu* widget = menuWidgetOf(*this);
  if (!widget) return false;
  const Ref self = this;
  return widget->walk(removeVisitor, true);
}

void* MenuElement::getAs(int32_t tag) {
  return tag == ElementTag::kMenu ? static_cast<ElementBase*>(this) : ElementBase::getAs(tag);
}

Code MenuElement::clone(Ref<LiveObject>& result, bool) {
  return catchErrors(nullptr, [&] {
    result = makeRef<MenuElement>();
    return kOk;
  });
}

Ref<ElementBase> MenuElement::createInstance(ElementBase*, const String&, const Array&) {
  return nullptr;
}

void MenuElement::detachWidget() {
  if (UIWidgetMenu* widget = menuWidgetOf(*this)) widget->willDetach();
  ElementBase::detachWidget();
}

void MenuElement::invalidate() {
  if (!isAlive()) return;
  const Ref self = this;
  unlist();
  ElementBase::invalidate();
}

// ---- The script's constructor

Code MenuElement::initialize(const Array& args, Error* errors) {
  const Ref self = this;
  Placement placement;
  try {
    place(args, placement);
    return kOk;
  } catch (const RuntimeError& failure) {
    if (placement.parent) placement.parent->removeChild(*this);
    invalidate();
    const Code code = failure.getCode();
    if (errors) {
      errors->push(code,
                   placement.hasLocation ? placement.location : textOrEmpty(placement.givenID));
    }
    return code;
  }
}

// Takes the id given in `args`, or a new one, and lists the element under it.
void MenuElement::claimId(const Array& args, Placement& placement) {
  String id;
  if (args[kIDArgument].isDefined()) {
    placement.givenID = args[kIDArgument];
    id = args[kIDArgument].getString();
    if (findOrCreate(id)) throw RuntimeError(kIdTaken);
  } else {
    id = newId();
  }
  unlist();
  setStoredValue(PropertyID::kName, id);
  list();
}

// A menu or a submenu by where it stands; a command may not stand on the menu bar.
void MenuElement::takeKind(const String& type, bool isPopup, const MenuElement* parent) {
  if (isPopup) {
    kind_ = MenuKind::kPopupMenu;
  } else if (type == "command") {
    if (parent->kind_ == MenuKind::kMenuBar) throw RuntimeError(kBadArgument);
    kind_ = MenuKind::kCommand;
  } else {
    kind_ = parent->kind_ == MenuKind::kMenuBar ? MenuKind::kMenu : MenuKind::kSubmenu;
  }
}

void MenuElement::place(const Array& args, Placement& placement) {
  const String type = args[kTypeArgument].getString();
  const bool isPopup = type == "popupmenu";
  if (args.length() <= kTextArgument) throw RuntimeError(kMissingArgument);
  const String text = args[kTextArgument].getString();
  String location;
  if (!isPopup) {
    if (args.length() <= kLocationArgument) throw RuntimeError(kMissingArgument);
    location = args[kLocationArgument].getString();
  }

  claimId(args, placement);
  throwIfFailed(put(PropertyID::kText, text.localize(), nullptr));

  bool separatorBefore = false;
  bool separatorAfter = false;
  takeSeparators(location, separatorBefore, separatorAfter);
  placement.location = location;
  placement.hasLocation = true;
  const Anchor anchor = isPopup ? Anchor::kAtBeginning : takeAnchor(location);

  const bool isSibling = anchor == Anchor::kBefore || anchor == Anchor::kAfter;
  MenuElement* sibling = nullptr;
  if (!isPopup) {
    placement.reference = findOrCreate(location);
    placement.parent = resolveLocation(placement.reference.get(), isSibling);
    if (isSibling) sibling = placement.reference.get();
  }

  takeKind(type, isPopup, placement.parent.get());
  if (kind_ == MenuKind::kMenu) separatorBefore = separatorAfter = false;

  setStoredValue(PropertyID::kType, args[kTypeArgument].getString());
  setStoredValue(PropertyID::kLocation, location);
  setStoredValue(PropertyID::kSeparatorAfter, separatorAfter);
  setStoredValue(PropertyID::kSeparatorBefore, separatorBefore);

  switch (anchor) {
    case Anchor::kAtBeginning: position_ = 0; break;
    case Anchor::kAtEnd: position_ = -1; break;
    case Anchor::kBefore: position_ = sibling->requireMenuWidget().getIndex(); break;
    case Anchor::kAfter: position_ = sibling->requireMenuWidget().getIndex() + 1; break;
  }

  if (placement.parent) placement.parent->insertChild(this, position_);
  Error failures;
  throwIfFailed(createWidgets(&failures), failures);
}

}  // namespace Wexel

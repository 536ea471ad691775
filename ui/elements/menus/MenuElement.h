#pragma once

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/ElementRoles.h"
#include "ui/core/widget/UIWidgetMenu.h"

namespace Wexel {

// The menu bar, a menu in it, a submenu, a popup menu or a command: a script's, or one of the
// host's that a script found.
//
// The menu bar is the prototype of the script class "MenuElement"; it exists once the host has
// handed over its menu id prefixes. `new MenuElement(type, text, location, id)` places a new menu
// object relative to one that exists, such as "after file/open" or "-at the end of tools".
//
// Every menu element with an id is listed under it, and the list holds it: an element lives until
// `remove`, its invalidation or the end of the toolkit, whatever scripts drop. Its widget is the
// platform's menu widget, which owns the native menu or item of a script's element.
class MenuElement final : public ElementBase, public MenuRole {
 public:
  static constexpr const char* kClassName = "MenuElement";

  // Makes the menu bar, whose widget `creator` makes, unless the class exists already.
  static void createMenuBar(WidgetCreator creator);

  // Stores the host's prefixes, null as empty, and lets scripts reach menus.
  static void setIdPrefixes(const char* general, const char* menu, const char* command);
  static const String& getIdPrefix();
  static const String& getMenuPrefix();
  static const String& getCommandPrefix();

  // The id of a host id: without the general prefix, or else as the menu bar's widget reads it.
  static String idFromHostId(const String& hostID);

  // The element listed under the id, or a new one over the host's menu or command of that path.
  // Null when there is neither, before the prefixes are set and after `destroyAll`.
  static Ref<MenuElement> findOrCreate(const String& id);

  // Ends every listed element, for the end of the toolkit.
  static void destroyAll();

  // A blank element, which `initialize` places.
  MenuElement();

  // Over the host's menu or command of this id.
  MenuElement(const String& id, MenuKind kind);

  MenuKind getKind() const { return kind_; }

  // The id behind the general prefix.
  String getHostId() const;

  // Where it went among its parent's items: 0 first, -1 last, n before the item at index n; -2
  // for an item of the host's.
  int32_t getPosition() const { return position_; }

  // Takes the element, and every one below it, out of the menus. Answers true and does nothing
  // for the menu bar; false for an element that has no menu widget.
  bool remove();

  // "__ID__" and a number, which no element has.
  String newId();

  String getId() const override { return getName(); }
  Ref<LiveObject> findById(const String& id) override;
  void removeFromMenu() override { remove(); }

  using ElementBase::getAs;
  void* getAs(int32_t tag) override;
  Code clone(Ref<LiveObject>& result, bool copy) override;
  Code initialize(const Array& args, Error* errors) override;
  void invalidate() override;

  // Menu elements are never children of a container: `add("menu")` makes none.
  Ref<ElementBase> createInstance(ElementBase* parent, const String& typeWord,
                                  const Array& args) override;
  void detachWidget() override;

 private:
  struct Placement;

  explicit MenuElement(WidgetCreator creator);
  ~MenuElement() override;

  void attachComponent();
  void list();
  void unlist();
  void refreshFromWidget();
  void place(const Array& args, Placement& placement);
  void claimId(const Array& args, Placement& placement);
  void takeKind(const String& type, bool isPopup, const MenuElement* parent);
  UIWidgetMenu& requireMenuWidget() const;
  Ref<MenuElement> findParentMenu();
  static Ref<MenuElement> resolveLocation(MenuElement* reference, bool isSibling);

  MenuKind kind_;
  int32_t position_;
};

}  // namespace Wexel

#include "support/menus.js"

var tools, sort, more, deep;

test("a script's menus go into the menu bar, around the host's items", function () {
  tools = new MenuElement("menu", "&Tools", "after file", "tools");
  sort = listen(new MenuElement("command", "Sort", "at the end of tools", "tools/sort"), "sort");
  more = new MenuElement("menu", "More", "-at the end of tools-", "tools/more");
  deep = listen(new MenuElement("command", "Deep", "at the beginning of tools/more"), "deep");
  assertEqual(host.titles(), [kApplication, "File", "Tools"]);
  assertEqual(host.items("Tools"), ["Sort", "-", "More", "-"]);
  assertEqual(host.items("Tools/More"), ["Deep"]);
  assertEqual([tools.type, tools.text, more.separatorBefore, more.separatorAfter, deep.location],
              ["menu", "&Tools", true, true, "tools/more"]);

  new MenuElement("command", "Open Copy", "-after file/open-", "file/openCopy");
  new MenuElement("command", "Before Save", "--before file/save", "file/beforeSave");
  new MenuElement("command", "Older", "at the end of file/recent", "file/older");
  assertEqual(host.items("File"), ["Open", "-", "Open Copy", "-", "Recent", "-", "Before Save",
                                   "Save"]);
  assertEqual(host.items("File/Recent"), kRecent.concat(["Older"]));
  assertEqual(MenuElement.find("file/open").type, "command");
  assertEqual(MenuElement.find("file/recent").find("file").id, "file");
});

test("a menu in the menu bar has no separators, and a command cannot go there", function () {
  var view = new MenuElement("menu", "View", "-at the end of menubar-");
  assertEqual([view.separatorBefore, view.separatorAfter], [false, false]);
  assertEqual(host.titles(), [kApplication, "File", "Tools", "View"]);
  assertThrows(19, function () { new MenuElement("command", "Nowhere", "at the end of menubar"); });
  assertThrows(19, function () { new MenuElement("command", "Under", "at the end of tools/sort"); });
  view.remove();
  assertEqual(host.titles(), [kApplication, "File", "Tools"]);
});

test("the mouse updates the items of a menu as it opens, and chooses one", function () {
  choose("Tools", 1);
  assertEqual(takeLog(), ["display sort", "select sort"]);
  assertEqual(host.heard(), []);

  choose("File", 1);
  assertEqual(takeLog(), []);
  assertEqual(host.heard(), ["open"], "a command that no script takes goes on to the host");
});

test("a shortcut updates its item first, and is obeyed only while the item is enabled", function () {
  sort.shortcutKey = "cmd+shift+k";
  host.key("Ctrl+Shift+K");
  assertEqual(takeLog(), ["display sort", "select sort"]);

  sort.enabled = false;
  host.key("Ctrl+Shift+K");
  assertEqual(takeLog(), ["display sort"]);

  sort.onDisplay = function () {
    log.push("display sort");
    sort.enabled = true;
  };
  host.key("Ctrl+Shift+K");
  assertEqual(takeLog(), ["display sort", "select sort"], "its onDisplay enabled it");

  deep.shortcutKey = "cmd+d";
  host.key("Ctrl+D");
  assertEqual(takeLog(), ["display deep", "select deep"], "in a submenu");
});

test("notify fires the handler of an enabled item", function () {
  sort.notify();
  sort.notify("onDisplay");
  sort.enabled = false;
  sort.notify();
  assertEqual(takeLog(), ["select sort", "display sort"]);
  sort.enabled = true;
});

test("clearing a shortcut leaves the item as it was", function () {
  sort.enabled = false;
  sort.checked = true;
  sort.shortcutKey = "";
  host.key("Ctrl+Shift+K");
  assertEqual(takeLog(), []);
  assertEqual(host.items("Tools")[0], "v Sort *");
  assertEqual([sort.enabled, sort.checked, sort.shortcutKey], [false, true, ""]);
  sort.enabled = true;
  sort.checked = false;
});

test("a popup menu shows where it is told, and sends its choice", function () {
  var actions = new MenuElement("popupmenu", "Actions", "ignored", "actions");
  listen(new MenuElement("command", "First", "at the end of actions"), "first");
  listen(new MenuElement("command", "Second", "-at the end of actions"), "second");
  assertThrows(1, function () { tools.show(10, 10); });

  robot.whenIdle(function () {
    robot.key(null, "Down");
    robot.key(null, "Down");
    robot.key(null, "Return");
  });
  actions.show(120, 140);
  robot.settle();
  assertEqual(takeLog(), ["display first", "display second", "select second"]);
  actions.remove();
});

test("removal takes the native items away at once, and leaves the host's", function () {
  var copy = MenuElement.find("file/openCopy");
  copy.remove();
  assertEqual(host.items("File"), ["Open", "Recent", "-", "Before Save", "Save"],
              "while the script still holds the element");
  assertThrows(45, function () { return copy.text; });

  more.remove();
  assertEqual(host.items("Tools"), ["Sort"], "the submenu, its item and its separators");
  assertThrows(45, function () { return deep.text; }, "and what was in it");

  var hosts = [MenuElement.find("file/open"), MenuElement.find("file/save")];
  MenuElement.find("file").remove();
  assertEqual(host.items("File"), ["Open", "Recent", "Save"]);
  hosts.forEach(function (menu) {
    assertThrows(45, function () { return menu.text; }, "the walk reaches the host's items");
  });
  MenuElement.find("file/recent").remove();
  assertEqual(host.items("File/Recent"), kRecent);
  assertEqual(host.titles(), [kApplication, "File", "Tools"]);
  assertEqual(MenuElement.remove(), undefined, "the menu bar stays");
  assertEqual(host.titles(), [kApplication, "File", "Tools"]);

  var held = [new MenuElement("menu", "Again", "-at the end of tools", "tools/again"),
              new MenuElement("command", "Inner", "at the end of tools/again"),
              new MenuElement("command", "Between", "-at the end of tools"),
              new MenuElement("command", "Last", "at the end of tools")];
  assertEqual(host.items("Tools"), ["Sort", "-", "Again", "-", "Between", "Last"]);
  tools.remove();
  assertEqual(host.titles(), [kApplication, "File"]);
  [sort].concat(held).forEach(function (menu) {
    assertThrows(45, function () { return menu.text; });
  });
  assertEqual(MenuElement.find("tools"), null);
});

#include "support/menus.js"

var tools = new MenuElement("menu", "Tools", "at the end of menubar", "tools");

test("file/quit and tools/preferences are the application menu's own items", function () {
  var quit = listen(new MenuElement("command", "Leave", "at the end of tools", "file/quit"), "quit");
  var settings = listen(new MenuElement("command", "Settings", "at the end of tools",
                                        "tools/preferences"), "settings");
  assertEqual(host.items("Tools"), []);
  assertEqual(host.items(kApplication), ["Settings", "-", "Leave"]);

  choose(kApplication, 1);
  assertEqual(takeLog(), ["display settings", "display quit", "select settings"]);
  host.key("Ctrl+Q");
  assertEqual(takeLog(), ["display quit", "select quit"]);

  delete quit.onSelect;
  host.key("Ctrl+Q");
  assertEqual(takeLog(), ["display quit"]);
  assertEqual(host.heard(), ["quit"], "unless a script takes it, the host quits");

  quit.remove();
  settings.remove();
  assertEqual(host.items(kApplication), ["Settings", "-", "Leave"], "they stay the host's");
});

test("help/about goes on top of the application menu, and leaves with its separator", function () {
  var about = listen(new MenuElement("command", "About", "at the end of tools", "help/about"),
                     "about");
  assertEqual(host.items(kApplication), ["About", "-", "Settings", "-", "Leave"]);
  choose(kApplication, 1);
  assertEqual(takeLog(), ["display about", "select about"]);
  about.remove();
  assertEqual(host.items(kApplication), ["Settings", "-", "Leave"]);
});

test("with every command id taken, a new command fails and leaves nothing behind", function () {
  var lots = new MenuElement("menu", "Lots", "at the end of menubar", "lots");
  var made = [];
  assertThrows(41, function () {
    for (;;) made.push(new MenuElement("command", "C", "at the end of lots"));
  });
  assert(made.length > 2000, made.length + " commands");
  assertEqual(host.items("Lots").length, made.length);

  made.pop().remove();
  new MenuElement("command", "C", "at the end of lots");
  assertEqual(host.items("Lots").length, made.length + 1, "the id came free");
  lots.remove();
});

test("an item that the host deleted leaves an element that fails nothing", function () {
  var save = MenuElement.find("file/save");
  host.deleteItem("File", 3);
  save.enabled = false;
  assertEqual([save.text, save.enabled], ["Save", false]);
  save.remove();
  assertEqual(host.items("File"), ["Open", "Recent"]);
});

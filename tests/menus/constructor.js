#include "support/menus.js"

var tools = new MenuElement("menu", "Tools", "at the end of menubar", "tools");

// Each location and what it gives: separators before and after, or the error.
[
  ["-after tools/a-", [true, true]],
  ["--after tools/a", [true, false]],
  ["AFTER tools/a", [false, false]],
  ["At The Beginning Of tools", [false, false]],
  [" -after tools/a", 19],
  ["aftertools/a", 19],
  ["beside tools/a", 19],
  ["after nothing", 19],
  ["at the end of tools/a", 19],
].forEach(function (testCase, index) {
  test("location " + JSON.stringify(testCase[0]), function () {
    if (index === 0) new MenuElement("command", "A", "at the end of tools", "tools/a");
    var make = function () { return new MenuElement("command", "X", testCase[0], "x" + index); };
    if (typeof testCase[1] === "number") {
      var error = assertThrows(testCase[1], make);
      assertEqual(MenuElement.find("x" + index), null, "the failed element is not listed");
      return;
    }
    var made = make();
    assertEqual([made.separatorBefore, made.separatorAfter], testCase[1]);
    made.remove();
  });
});

test("ids are given or made, and never taken twice", function () {
  var first = new MenuElement("command", "One", "at the end of tools", "__ID__1");
  var made = new MenuElement("command", "Two", "at the end of tools");
  var next = new MenuElement("command", "Three", "at the end of tools");
  assertEqual([made.id, next.id], ["__ID__0", "__ID__2"]);

  assertThrows(20, function () { new MenuElement("command", "Again", "at the end of tools", "__ID__1"); });
  assertThrows(20, function () { new MenuElement("menu", "File", "at the end of tools", "file"); },
               "the id of a host's menu");
  assertEqual(MenuElement.find("__ID__1").text, "One");
  assertThrows(20, function () { new MenuElement("command", "Short"); });
  [first, made, next].forEach(function (menu) { menu.remove(); });
});

test("a popup menu takes its id from the fourth argument and needs no location", function () {
  var popup = new MenuElement("popupmenu", "Pop", undefined, "pop");
  assertEqual([popup.id, popup.type, popup.location], ["pop", "popupmenu", ""]);
  assertEqual(new MenuElement("popupmenu", "Pop").id.indexOf("__ID__"), 0);
});

test("the host's menus and commands are found once, and then are the same element", function () {
  var file = MenuElement.find("file");
  assertEqual([file.type, file.text, file.id], ["menu", "File", "file"]);
  assert(MenuElement.find("file") === file);
  assertEqual(MenuElement.find("file/recent").text, "", "a submenu has no title of its own");
  assertEqual(MenuElement.find("file/save").text, "Save", "by the general prefix");
  assertEqual(MenuElement.find("nothing"), null);
});

test("a container makes no menu", function () {
  var window = new Window("palette");
  assertEqual(window.add("menu"), undefined);
  assertEqual(window.children.length, 0);
});

test("before and after place an item beside its sibling, in a menu or in the menu bar", function () {
  var middle = new MenuElement("menu", "Middle", "at the end of menubar", "middle");
  var b = new MenuElement("command", "B", "at the end of middle", "middle/b");
  new MenuElement("command", "A", "before middle/b");
  new MenuElement("command", "D", "after middle/b");
  new MenuElement("menu", "C", "after middle/b");
  new MenuElement("menu", "Left", "before middle", "left");
  assertEqual(host.items("Middle"), ["A", "B", "C", "D"]);
  var titles = host.titles();
  assertEqual(titles.slice(titles.length - 2), ["Left", "Middle"]);
  middle.remove();
  MenuElement.find("left").remove();
});

test("any other type word makes a menu, which keeps that word", function () {
  var odd = new MenuElement("thing", "Odd", "at the end of tools", "tools/odd");
  new MenuElement("command", "In", "at the end of tools/odd");
  assertEqual(odd.type, "thing");
  assertEqual(host.items("Tools/Odd"), ["In"]);
  odd.remove();
});

#include "support/controls.js"

function addDropDown(window) {
  var list = window.add("dropdownlist", undefined, ["i", "-", "MMMM", "last"]);
  logCallbacks(list, ["onClick", "onChange"], selectedText);
  return list;
}

function withDropDown(name, body) {
  var list;
  withPalette(name, function (window) { list = addDropDown(window); }, function () { body(list); });
}

// Opens the menu with a click, and presses these keys in it.
function choose(list, keys) {
  robot.whenIdle(function () { robot.key.apply(robot, [null].concat(keys)); });
  robot.click(list);
}

function shownInk(list) {
  return ink(list, [2, 2, list.size.width - 22, 20]);
}

withDropDown("it starts empty, and a choice clicks before it changes", function (list) {
  assertEqual([list.selection, shownInk(list)], [null, 0]);
  choose(list, ["Down", "Down", "Return"]);
  assertLog(["onClick null", "onChange MMMM"]);
  assertEqual(list.items[2].selected, true);

  choose(list, ["Return"]);
  choose(list, ["Down", "Esc"]);
  assertLog(["onClick MMMM"]);

  list.active = true;
  robot.key(list, "Up");
  assertLog(["onClick MMMM", "onChange i"]);
});

withDropDown("it keeps its item through inserts and removals", function (list) {
  list.selection = 2;
  assertLog(["onChange MMMM"]);
  var shown = shownInk(list);
  list.add("item", "x", 2);
  list.add("item", "y", 0);
  assertEqual(shownInk(list), shown);
  list.remove("i");
  list.remove("last");
  assertEqual([selectedText(list), shownInk(list)], ["MMMM", shown]);
  choose(list, ["Up", "Return"]);
  assertLog(["onClick MMMM", "onChange x"]);

  list.remove("x");
  assertEqual([list.selection, shownInk(list)], [null, 0]);
});

withDropDown("a disabled item is let go, and passed over", function (list) {
  list.selection = 2;
  list.items[2].enabled = false;
  assertEqual(list.selection, null);
  assertLog(["onChange MMMM", "onChange null"]);
  choose(list, ["Down", "Down", "Return"]);
  assertEqual(selectedText(list), "last");
});

withDropDown("its items, or the list, may go while the menu is open", function (list) {
  var window = list.parent;
  robot.whenIdle(function () {
    list.removeAll();
    robot.key(null, "Down", "Return");
  });
  robot.click(list);
  list.onActivate = note("onActivate");
  list.active = true;
  assertLog([], "no choice, and no focus without items");

  list.onActivate = null;
  list.add("item", "only");
  list.onClick = function () { window.remove(list); };
  choose(list, ["Down", "Return"]);
  assertLog([]);
});

test("the choice outlasts the dialog's window", function () {
  var dialog = new Window("dialog"), list = addDropDown(dialog);
  list.add("item", "second", 0);
  list.add("item", "first", 0);
  [["Down", "Down", "Return"], ["Up", "Return"]].forEach(function (keys, round) {
    runDialog(dialog, function () {
      choose(list, keys);
      dialog.close();
    });
    assertEqual(selectedText(list), ["second", "first"][round]);
  });
});

#include "support/controls.js"

var kHeader = 20;

// A list of the items "0", "1" and so on, of which five show.
function withList(name, count, properties, body) {
  var list;
  withPalette(name, function (window) {
    var height = 5 * 18 + 21 + (properties.showHeaders ? kHeader : 0);
    list = window.add("listbox", [0, 0, 300, height], [], properties);
    for (var i = 0; i < count; ++i) list.add("item", i);
    logCallbacks(list, ["onChange", "onDoubleClick"], selectedText);
  }, function () { body(list); });
}

function topRow(list) {
  robot.click(list, inRow(0));
  log = [];
  return selectedText(list);
}

var kTable = {multiselect: true, numberOfColumns: 3, showHeaders: true,
              columnTitles: ["A", "B", "C"], columnWidths: [100, 80, 60]};

withList("clicks choose, toggle, extend and open", 20, kTable, function (list) {
  function at(row) { return inRow(row, 150, kHeader); }
  robot.click(list, at(1));
  robot.click(list, at(1));
  robot.click(list, at(3), "Ctrl");
  robot.click(list, at(1), "Ctrl");
  assertLog(["onChange 1", "onChange 1,3", "onChange 3"]);
  assertEqual([list.items[1].selected, list.items[3].selected], [false, true]);
  assertEqual([robot.pixel(list, at(3)), robot.pixel(list, at(2))], [kSelectionColor, kWhite]);

  robot.doubleClick(list, at(0));
  robot.click(list, at(2), "Shift");
  robot.click(list, [50, 10]);
  assertLog(["onChange 0", "onDoubleClick 0", "onChange 0,1,2"]);
});

withList("cells show marks, images and shortened texts", 2, kTable, function (list) {
  function cell(row, left, right) { return [left, 23 + row * 18, right, 41 + row * 18]; }
  assert(ink(list, [103, 0, 183, 20]) > 0, "the second title");
  list.items[0].text = list.items[1].text = "";
  list.items[0].checked = true;
  list.items[1].checked = false;
  assert(robot.count(list, kWhite, 0, cell(0, 3, 20)) < robot.count(list, kWhite, 0, cell(1, 3, 20)));

  list.items[1].image = list.items[1].subItems[1].image = kRedPNG;
  assertEqual(robot.count(list, kRed, 0, cell(1, 15, 25)), 100, "behind the room for a mark");
  assertEqual(robot.count(list, kRed, 0, cell(1, 187, 197)), 100);

  list.items[0].subItems[0].text = "M" + new Array(60).join(" ") + "M";
  assert(ink(list, cell(0, 103, 120)) > 20 && ink(list, cell(0, 163, 183)) > 20, "both ends");
  assertEqual(ink(list, cell(0, 183, 280)), 0);

  robot.drag(list, [[182, 10], [212, 10]]);
  assertEqual(robot.count(list, kRed, 0, cell(1, 217, 227)), 100, "the column was widened");
});

withList("keys pass over disabled items, and typing finds one", 20, {}, function (list) {
  list.items[1].enabled = false;
  list.active = true;
  robot.key(list, "Down", "Down", "Shift+Down", "End", "PgUp", "Home", "Up");
  robot.type(list, "12");
  assertLog(["0", "2", "3", "19", "15", "0", "10", "12"].map(function (text) {
    return "onChange " + text;
  }));
});

withList("the wheel, revealItem and a new selection scroll", 20, {}, function (list) {
  robot.wheel(list, -1);
  assertEqual(topRow(list), "3");
  list.revealItem(15);
  assertEqual(topRow(list), "11");
  list.selection = 2;
  assertEqual(topRow(list), "2");
});

withList("removing a row keeps the top row", 20, {}, function (list) {
  robot.wheel(list, -2);
  list.remove("2");
  list.remove("8");
  assertEqual(topRow(list), "6");
  list.remove("6");
  assertLog(["onChange null"]);
  assertEqual(topRow(list), "7");
});

withList("rows follow the items", 3, {}, function (list) {
  list.add("item", "first", 0);
  list.add("item", "last", 99);
  list.remove("1");
  assertEqual(walkRows(list), ["first", "0", "2", "last"]);
  list.removeAll();
  assertEqual(walkRows(list), []);
});

withList("a script's selection adds, and null clears", 5, {multiselect: true}, function (list) {
  list.selection = 0;
  list.selection = [2, 3];
  assertEqual(selectedText(list), "0,2,3");
  log = [];
  list.items[2].enabled = false;
  assertLog(["onChange 0,3"]);
  list.selection = null;
  assertEqual(robot.count(list, kSelectionColor, 0), 0);
});

withList("each change a script makes tells onChange once", 5, {multiselect: true}, function (list) {
  var items = list.items;
  [[function () { list.selection = 0; }, ["onChange 0"]],
   [function () { list.selection = 0; }, []],
   [function () { list.selection = [1, 2]; }, ["onChange 0,1,2"]],
   [function () { items[3].selected = true; }, ["onChange 3"]],
   [function () { list.selection = [0, 3]; }, ["onChange 0,3"]],
   [function () { items[3].selected = false; }, ["onChange 0"]],
   [function () { list.remove(0); }, ["onChange null"]]
  ].forEach(function (row) {
    row[0]();
    assertLog(row[1], String(row[0]));
  });
});

withList("so does a list of one selected item, given several", 5, {}, function (list) {
  list.selection = [1, 2];
  list.selection = [list.items[3], list.items[1]];
  assertLog(["onChange 1", "onChange 3"]);
});

withList("a disabled list is grey and ignores the user", 5, {}, function (list) {
  list.enabled = false;
  robot.click(list, inRow(1));
  assertEqual(ink(list), 0);
  list.enabled = true;
  robot.click(list, inRow(2));
  assertLog(["onChange 2"]);
});

withList("a handler may remove the item, or the list", 5, {}, function (list) {
  var window = list.parent;
  list.onChange = function () { if (this.selection) this.remove(this.selection); };
  robot.doubleClick(list, inRow(0));
  assertEqual(walkRows(list), ["2", "3", "4"]);
  list.onChange = function () { window.remove(this); };
  robot.doubleClick(list, inRow(0));
  assertEqual(window.children.length, 0);
});

test("the selection and the order outlast the dialog's window", function () {
  var dialog = new Window("dialog"), list = dialog.add("listbox", [0, 0, 200, 120], ["b", "c"]);
  list.add("item", "a", 0);
  list.add("item", "first", 0);
  list.remove("b");
  runDialog(dialog, function () {
    robot.click(list, inRow(1));
    logCallbacks(list, ["onChange"]);
    dialog.close();
  });
  assertLog([]);
  assertEqual(selectedText(list), "a");
  runDialog(dialog, function () {
    assertEqual(robot.pixel(list, inRow(1)), kSelectionColor);
    assertEqual(walkRows(list), ["first", "a", "c"]);
    dialog.close();
  });
});

// The room for the scroll bars is kept whether or not there is anything to scroll, and the bars
// stand in it: inactive, without a thumb, but no flat strip.
withPalette("where nothing scrolls, the scroll bars still show", function (window) {
  window.add("listbox", [0, 0, 300, 111], ["0", "1"]);
  window.add("treeview", [0, 0, 300, 111]).add("node", "N").add("item", "I");
  window.add("edittext", [0, 0, 200, 80], "Short", {multiline: true});
}, function (window) {
  var kIdleStrip = 0xf8f8f8;
  var strips = [[[283, 2, 298, 94], [2, 94, 283, 109]], [[283, 2, 298, 94], [2, 94, 283, 109]],
                [[181, 10, 196, 70]]];
  strips.forEach(function (places, index) {
    var element = window.children[index];
    places.forEach(function (place) {
      var area = (place[2] - place[0]) * (place[3] - place[1]);
      [kIdleStrip, kWhite].forEach(function (flat) {
        assert(robot.count(element, flat, 0, place) < area / 10,
               element.type + ": a scroll bar at " + place);
      });
    });
  });
});

#include "../harness/assert.js"

var window = new Window("palette");

function makeList(multiselect, parent) {
  var list = (parent || window).add("listbox", undefined, ["a", "b", "c", "d"], {multiselect: multiselect});
  list.changes = 0;
  list.onChange = function () { ++this.changes; };
  return list;
}

function allItems(parent) {
  return [].concat.apply([], [].map.call(parent.items || [], function (item) {
    return [item].concat(allItems(item));
  }));
}

// The texts of the selected items, on which the list, its items and its widget must agree.
function selected(list) {
  var texts = [].concat(list.selection || []).join("");
  assertEqual(allItems(list).filter(function (item) { return item.selected; }).join(""), texts);
  if (probe.widget(list)) assertEqual(probe.widget(list).selection.join(""), texts);
  return texts;
}

test("items are added, found and removed", function () {
  var list = makeList(), top = list.add("item", "top", 0);
  list.add("item {text: 'last'}", "ignored", 0);
  assertEqual(probe.widget(list).rows, ["top", "a", "b", "c", "d", "last"]);
  assertEqual([top.index, +list.find("c"), list.find("C")], [0, 3, null]);

  list.remove(top);
  list.remove("b");
  list.remove("absent");
  list.remove(0);
  assertEqual([probe.widget(list).rows, list.find("d").index], [["c", "d", "last"], 1]);

  assertThrows(504, function () { list.add(); });
  assertThrows(502, function () { list.add("node"); });
  assertThrows(41, function () { list.add("item", "x", -1); });
  assertThrows(41, function () { list.remove(3); });
  assertThrows(20, function () { list.find(); });
  list.removeAll();
  assertEqual([list.items.length, probe.widget(list).rows], [0, []]);
});

test("what belongs elsewhere is refused", function () {
  var list = makeList(), other = makeList();
  [other.items[0], window, {}].forEach(function (stranger) {
    assertThrows(19, function () { list.remove(stranger); });
    assertThrows(19, function () { list.revealItem(stranger); });
    assertThrows(505, function () { list.selection = stranger; });
    assertThrows(505, function () { list.selection = [0, stranger]; });
  });
  list.revealItem("d");
  assertEqual([other.items.length, selected(list)], [4, ""]);
});

test("one item is selected", function () {
  var list = makeList(), items = list.items;
  items[3].enabled = false;
  [[function () { list.selection = 1; }, "b", 1],
   [function () { list.selection = items[1]; }, "b", 1],
   [function () { list.selection = 9; }, "b", 1],
   [function () { list.selection = NaN; }, "b", 1],
   [function () { list.selection = items[3]; }, "b", 1],
   [function () { items[3].selected = true; }, "b", 1],
   [function () { items[0].selected = false; }, "b", 1],
   [function () { items[2].selected = true; }, "c", 2],
   [function () { list.selection = 3; }, "d", 3],
   [function () { list.selection = []; }, "", 4],
   [function () { list.add("item {text: 'e', selected: true}"); }, "e", 5],
   [function () { list.remove("e"); }, "", 6]
  ].forEach(function (row) {
    row[0]();
    assertEqual([selected(list), list.changes], row.slice(1), String(row[0]));
  });
  assertEqual(list.selection, null);
});

test("selection adds to several items, and selected replaces them", function () {
  var list = makeList(true), items = list.items;
  [[function () { list.selection = [0, 9, NaN, items[2]]; }, "ac"],
   [function () { list.selection = 3; }, "acd"],
   [function () { items[2].selected = false; }, "ad"],
   [function () { list.remove(0); }, "d"],
   [function () { items[1].selected = true; }, "b"],
   [function () { list.selection = null; }, ""]
  ].forEach(function (row) {
    row[0]();
    assertEqual(selected(list), row[1], String(row[0]));
  });
});

test("a tree selects at any depth, and by item only", function () {
  var tree = window.add("treeview"), node = tree.add("node", "node");
  var leaf = node.add("node", "inner").add("item", "leaf");
  tree.selection = 0;
  assertEqual(selected(tree), "");
  leaf.selected = true;
  assertEqual(selected(tree), "leaf");
  assertThrows(19, function () { tree.remove(leaf); });

  tree.remove(node);
  assertEqual([tree.selection, probe.widget(tree).rows], [null, []]);
});

test("removeAll gives up a selection of several items in one change", function () {
  var list = makeList(true);
  list.selection = [0, 1, 2, 3];
  list.removeAll();
  assertEqual([list.selection, list.changes], [null, 2]);
});

test("onChange may empty the list in the middle of a removal", function () {
  [["remove", 1], ["removeAll"]].forEach(function (call) {
    var list = makeList(true);
    list.selection = [0, 1, 3];
    list.onChange = function () { window.remove(list); };
    list[call[0]](call[1]);
    assertThrows(45, function () { list.items; });
  });
});

test("a selection outlasts the widgets, and can change without them", function () {
  var dialog = new Window("dialog"), single = makeList(false, dialog), several = makeList(true, dialog);
  function run(expected) {
    probe.whileModal(function () {
      assertEqual([selected(single), selected(several)], expected);
      this.close();
    });
    dialog.show();
  }
  single.selection = 0;
  several.selection = [0, 2, 3];
  run(["a", "acd"]);
  single.selection = 2;
  several.remove("c");
  assertEqual([selected(single), selected(several)], ["c", "ad"]);
  run(["c", "ad"]);
});

test("itemSize is that of the largest item until it is written", function () {
  var list = window.add("listbox");
  assertEqual(String(list.itemSize), "80,20");
  list.add("item", "four");
  list.add("item", "x");
  assertEqual(String(list.itemSize), "28,20");
  list.itemSize.width = 50;
  list.itemSize.height = 30;
  assertEqual(probe.widget(list).itemSize, [50, 30]);
});

test("a sub-item stands for its text, or else its image", function () {
  var item = window.add("listbox", undefined, [], {numberOfColumns: 2}).add("item", "row");
  var cell = item.subItems[0];
  cell.image = "TestIcon";
  assertEqual([cell.parent, cell.toString()], [item, cell.image]);
  cell.text = "cell";
  assertEqual(String(cell), "cell");
});

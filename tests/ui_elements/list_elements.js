#include "../harness/assert.js"

function describeItems(list) {
  var texts = [];
  for (var i = 0; i < list.items.length; ++i) {
    texts.push(list.items[i].type + ":" + list.items[i].text);
  }
  return texts.join(" ");
}

var window = new Window("palette");

test("the items of the properties come first, then those of the argument", function () {
  [["listbox", "item:a item:- item:3"], ["dropdownlist", "item:a separator:- item:3"],
   ["treeview", "node:a node:- node:3"]].forEach(function (row) {
    assertEqual(describeItems(window.add(row[0], undefined, ["-", 3], {items: ["a"]})), row[1]);
    assertEqual(describeItems(window.add(row[0], undefined, "no array", {items: "none"})), "");
  });
});

test("lists from resource text hold each item once", function () {
  var properties = " { properties: { items: ['a', 'b'] } }";
  var dialog = new Window("dialog { g: Group { l: ListBox" + properties + ", d: DropDownList" +
                              properties + ", t: TreeView" + properties + " } }",
                          "Title", undefined, {resizeable: true});
  assertEqual([dialog.g.l.items.length, dialog.g.d.items.length, dialog.g.t.items.length],
              [2, 2, 2]);
});

test("every item has a sub-item for each further column", function () {
  [[3, 2], [2.9, 1], ["3", 0], [1, 0], [NaN, 0], [Infinity, 0], [4097, 0]].forEach(function (row) {
    var list = window.add("listbox", undefined, ["b"], {numberOfColumns: row[0], items: ["a"]});
    assertEqual(list.items[0].subItems.length, row[1], String(row[0]));
    assertEqual(list.items[1].subItems.length, row[1]);
    assertEqual(list.columns.titles.length, row[1] + 1);
  });

  var fromText =
      window.add("listbox { i: ListItem { text: 'a' }, properties: { numberOfColumns: 2 } }");
  assertEqual(fromText.items[0].subItems.length, 1);
});

test("a sub-item ends with its item", function () {
  var list = window.add("listbox", undefined, ["a"], {numberOfColumns: 2});
  var subItem = list.items[0].subItems[0];
  subItem.text = "b";
  assertEqual([String(subItem), subItem.parent.text], ["b", "a"]);
  list.removeAll();
  assertThrows(45, function () { return subItem.parent; });
});

test("the column arrays keep their length, and titles need headers", function () {
  var properties = {numberOfColumns: 2, columnTitles: ["a", "b", "c"], columnWidths: [30]};
  assertEqual(String(window.add("listbox", undefined, [], properties).columns.titles), ",");

  properties.showHeaders = true;
  var list = window.add("listbox", undefined, [], properties);
  var titles = list.columns.titles;
  titles.length = 5;
  assertThrows(2, function () { titles[2] = "c"; });
  assertEqual([String(titles), String(list.columns.preferredWidths)], ["a,b", "30,"]);

  window.remove(list);
  titles[0] = "still writable";
});

test("a list prefers room for all its rows, a drop-down list for one", function () {
  function preferredHeight(type, rows) {
    var list = window.add(type, undefined, "abcdef".slice(0, rows).split(""));
    list.itemSize = [50, 10];
    return list.preferredSize.height;
  }
  ["listbox", "treeview"].forEach(function (type) {
    assertEqual(preferredHeight(type, 0), preferredHeight(type, 1));
    assertEqual(preferredHeight(type, 6) - preferredHeight(type, 1), 50);
  });
  assertEqual(preferredHeight("dropdownlist", 6), preferredHeight("dropdownlist", 1));
});

test("rows that are made again follow the items, not the indexes once asked for", function () {
  var dialog = new Window("dialog");
  var list = dialog.add("listbox", undefined, ["a"]);
  var first = list.add("item", "b", 0);
  list.add("item", "c", 0);
  var rows = [];
  for (var run = 0; run < 2; ++run) {
    probe.whileModal(function () {
      rows.push(probe.widget(first).index);
      this.close();
    });
    dialog.show();
  }
  assertEqual(rows, [1, 1]);
});

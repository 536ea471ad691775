#include "support/controls.js"

// The node "a", which gets a node and an item when it first opens, and the item "z".
function addTree(window) {
  var tree = window.add("treeview", [0, 0, 220, 200]);
  tree.add("node", "a");
  tree.add("item", "z");
  logCallbacks(tree, ["onChange"], selectedText);
  logCallbacks(tree, ["onCollapse"], function (tree, node) { return node.text; });
  tree.onExpand = function (node) {
    log.push("onExpand " + node.text);
    if (node.items.length > 0) return;
    node.add("node", node.text + "1");
    node.add("item", node.text + "2");
  };
  return tree;
}

function withTree(name, body) {
  var tree;
  withPalette(name, function (window) { tree = addTree(window); },
              function () { body(tree, tree.items[0]); });
}

function clickTriangle(tree, row, depth) {
  robot.click(tree, inRow(row, 10 + 16 * depth));
}

withTree("nodes open and close by mouse, keys and script", function (tree, a) {
  clickTriangle(tree, 0, 0);
  clickTriangle(tree, 1, 1);
  assertEqual([a.expanded, a.items[0].expanded], [true, true]);
  assertEqual(walkRows(tree), ["a", "a1", "a11", "a12", "a2", "z"]);
  assertLog(["onExpand a", "onExpand a1"]);

  robot.key(tree, "Home", "Left");
  assertEqual(a.expanded, false);
  assertEqual(walkRows(tree), ["a", "z"]);
  a.expanded = true;
  assertEqual(walkRows(tree), ["a", "a1", "a11", "a12", "a2", "z"]);
  assertLog(["onChange a", "onCollapse a", "onExpand a", "onExpand a1"]);
});

withTree("items get and lose their rows at once", function (tree, a) {
  a.add("item", "old");
  tree.onExpand = function (node) { node.add("item", "new", 0); };
  a.expanded = true;
  a.add("item", "middle", 1);
  assertEqual(walkRows(tree), ["a", "new", "middle", "old", "z"]);

  robot.click(tree, inRow(2));
  a.remove("middle");
  assertLog(["onChange middle", "onChange null"]);
  assertEqual(walkRows(tree), ["a", "new", "old", "z"]);
  tree.remove(a);
  assertEqual(walkRows(tree), ["z"]);
});

withTree("a nested item is selected and deselected while it has a row", function (tree, a) {
  a.expanded = true;
  var nested = a.items[1];
  nested.selected = true;
  assertEqual([selectedText(tree), robot.pixel(tree, inRow(2, 150))], ["a2", kSelectionColor]);
  tree.selection = null;
  assertEqual([nested.selected, robot.count(tree, kSelectionColor, 0)], [false, 0]);

  tree.selection = nested;
  a.expanded = false;
  assertEqual([tree.selection, nested.selected], [null, false]);
  tree.selection = nested;
  assertEqual(tree.selection, null);
  assertThrows(-36, function () { nested.checked = true; });
});

withTree("a script's selection of several items tells onChange once", function (tree, a) {
  tree.selection = [tree.items[1], a];
  tree.items[1].selected = false;
  assertLog(["onChange z", "onChange null"]);
});

withTree("a disabled node stays shut", function (tree, a) {
  a.enabled = false;
  clickTriangle(tree, 0, 0);
  assertEqual(a.expanded, false);
  assertLog([]);
});

["onExpand", "onCollapse", "onChange"].forEach(function (callback) {
  withTree(callback + " may remove the node", function (tree, a) {
    tree[callback] = function () { tree[callback] = null; tree.remove(a); };
    robot.click(tree, inRow(0));
    robot.key(tree, "Right", "Left");
    assertEqual(walkRows(tree), ["z"]);
  });

  withTree(callback + " may remove the tree", function (tree) {
    var window = tree.parent;
    tree[callback] = function () { window.remove(tree); };
    robot.click(tree, inRow(0));
    robot.key(window, "Right", "Left");
    assertEqual(window.children.length, 0);
  });
});

test("a second show has the same rows", function () {
  var dialog = new Window("dialog"), tree = addTree(dialog);
  runDialog(dialog, function () {
    clickTriangle(tree, 0, 0);
    clickTriangle(tree, 1, 1);
    tree.items[0].add("item", "a0", 0);
    robot.click(tree, inRow(3));
    dialog.close();
  });
  assertEqual(selectedText(tree), "a11");
  runDialog(dialog, function () {
    assertEqual(selectedText(tree), "a11");
    assertEqual(walkRows(tree), ["a", "a0", "a1", "a11", "a12", "a2", "z"]);
    dialog.close();
  });
});

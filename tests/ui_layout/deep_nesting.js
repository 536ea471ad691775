#include "../harness/assert.js"

// Nests groups until the toolkit refuses, or up to 5,000; answers the deepest one.
function nestGroups(window) {
  var group = window, depth = 0;
  while (depth < 5000) {
    try {
      group = group.add("group");
    } catch (e) {
      assertEqual(e.number, 32, String(e));
      return {group: group, depth: depth};
    }
    depth++;
  }
  return {group: group, depth: depth};
}

test("a tree nests as deep as its walks can follow, and no deeper", function () {
  var window = new Window("palette", "Deep");
  var deepest = nestGroups(window);
  assertEqual(deepest.depth, 1000);
  assertEqual(deepest.group.children.length, 0, "the refused child is gone");
  assertThrows(32, function () { deepest.group.add("button", undefined, "OK"); });

  window.layout.layout(true);
  window.show();
  assert(window.visible);
  window.close();
});

// Each level is arranged a bounded number of times: were the work to double with every level, as
// it did once, these trees would take longer than the test may run.
test("nested containers that fill their parents lay out in one pass each", function () {
  var window = new Window("palette", "Filled");
  var group = window;
  for (var i = 0; i < 40; i++) {
    group = group.add("group");
    group.alignment = "fill";
  }
  var leaf = group.add("statictext", undefined, "leaf");
  leaf.alignment = "fill";

  var pages = window, page;
  for (var j = 0; j < 30; j++) {
    var tabs = pages.add("tabbedpanel");
    page = tabs.add("tab", undefined, "T" + j);
    tabs.add("tab", undefined, "U" + j);
    pages = page;
  }
  var button = pages.add("button", undefined, "OK");

  window.layout.layout(true);
  assertEqual(leaf.size.width, group.size.width, "the leaf fills the deepest group");
  assert(button.size.width > 0 && page.size.width >= button.size.width);
  window.size = [window.size.width + 40, window.size.height + 40];
  window.layout.resize();
  window.layout.layout(true);
  window.show();
  assert(window.visible);
  window.close();
});

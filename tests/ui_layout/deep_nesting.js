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

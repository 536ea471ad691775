#include "support/scene.js"

function addTitledList(window, title, titleLayout) {
  var list = window.add("dropdownlist", undefined, ["Alpha"]);
  list.titleLayout = titleLayout;
  list.title = title;
  return list;
}

withPalette("a title makes room for itself beside or above its control", function (window) {
  addTitledList(window, "", {});
  addTitledList(window, "Hi", {alignment: ["right", "center"], spacing: 8});
  addTitledList(window, "Hi", {alignment: ["center", "top"], spacing: 8});
}, function (window) {
  var bare = window.children[0].size, text = window.children[0].graphics.measureString("Hi");
  function assertNear(list, width, height) {
    assert(Math.abs(list.size.width - width) <= 1 && Math.abs(list.size.height - height) <= 1,
           list.size + " for " + [width, height]);
  }
  assertNear(window.children[1], bare.width + 8 + text.width, bare.height);
  assertNear(window.children[2], bare.width, bare.height + 8 + text.height);
});

withPalette("a squeezed title gives way, and its control keeps its width", function (window) {
  addTitledList(window, "A rather long title for this list", {truncate: "end"});
}, function (window) {
  var list = window.children[0];
  function controlWidth() {
    var frame = robot.frame(list);
    return frame[2] - frame[0];
  }
  function titleInk() {
    return robot.count(window, 0x1a1a1a, 60, [0, 0, robot.frame(list)[0], window.size.height]);
  }
  var width = controlWidth(), ink = titleInk();
  list.size.width -= 80;
  robot.settle();
  assertEqual(controlWidth(), width);
  assert(titleInk() > ink / 4 && titleInk() < ink * 3 / 4, titleInk() + " of " + ink);
});

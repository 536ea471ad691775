#include "../harness/assert.js"

var window = new Window("palette");

function makeTabs() {
  var tabs = window.add("tabbedpanel");
  tabs.add("tab", undefined, "One");
  tabs.add("tab", undefined, "Two");
  tabs.add("panel", undefined, "Three");
  return tabs;
}

test("the first page is selected, and scripts switch by index and by element", function () {
  var tabs = makeTabs();
  assertEqual(tabs.selection.text, "One");
  tabs.selection = 2;
  assertEqual(tabs.selection.text, "Three");
  tabs.selection = tabs.find("Two");
  assertEqual(tabs.selection.text, "Two");
  tabs.selection = null;
  assertEqual(tabs.selection, null);
});

test("what is no enabled page of this panel cannot be selected", function () {
  var tabs = makeTabs();
  tabs.children[1].enabled = false;
  var refused = [3, -1, NaN, "first", undefined, tabs.children[1], makeTabs().children[2],
                 window.add("button"), {}];
  refused.forEach(function (value) {
    assertThrows(19, function () { tabs.selection = value; });
  });
  assertEqual(tabs.selection.text, "One");

  tabs.selection = 1;
  assertEqual(tabs.selection.text, "Two");
});

test("a removed page does not stay selected", function () {
  var tabs = window.add("tabbedpanel");
  tabs.remove(tabs.add("tab"));
  assertEqual(tabs.selection, null);
  var next = tabs.add("tab");
  assert(tabs.selection === next);
});

test("find wants the exact text", function () {
  var tabs = makeTabs();
  assertEqual(tabs.find("two"), null);
  assertThrows(20, function () { tabs.find(); });
});

test("pages are always stacked and fill the panel", function () {
  var tabs = makeTabs();
  tabs.orientation = "row";
  tabs.alignChildren = tabs.children[0].alignment = "left";
  assertEqual([tabs.orientation, tabs.alignChildren, tabs.children[0].alignment],
              ["stack", ["fill", "fill"], ["fill", "fill"]]);
});

test("resource text makes tabbed panels too", function () {
  var tabs =
      new Window("palette { t: Panel { type: 'tabbedpanel', a: Panel { type: 'tab', text: 'A' }, " +
                 "b: Panel { type: 'tab', text: 'B' }, selection: 1 } }");
  assertEqual(tabs.t.selection.text, "B");
});

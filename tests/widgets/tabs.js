#include "support/scene.js"

var tabs, pages;

function addTabs(window) {
  tabs = window.add("tabbedpanel");
  pages = ["tab", "panel", "tab"].map(function (type, index) {
    var page = tabs.add(type, undefined, ["i", "MMMM", "WWWWWWWW"][index]);
    page.add("group", [0, 0, 250, 40]).graphics.backgroundColor =
        page.graphics.newBrush(page.graphics.BrushType.SOLID_COLOR, [index / 5, 0, 1]);
    return page;
  });
  tabs.onChange = function () { log.push(tabs.selection && tabs.selection.text); };
}

// Which of the three original pages can be seen.
function shown() {
  return [0x0000ff, 0x3300ff, 0x6600ff].map(function (color) {
    return robot.count(tabs, color) > 0 ? "x" : "-";
  }).join("");
}

// A tab is as wide as its label, so clicking along the row tells which label is where.
function clickTab(x) { robot.click(tabs, [x, 10]); }

withPalette("clicks and scripts switch pages with one onChange", addTabs, function () {
  assertEqual(shown(), "x--");
  clickTab(50);
  clickTab(50);
  assertEqual(shown(), "-x-");
  tabs.selection = 2;
  tabs.selection = pages[2];
  assertEqual(shown(), "--x");
  assertLog(["MMMM", "WWWWWWWW"]);

  tabs.selection = null;
  assertEqual(shown(), "---");
  tabs.notify("onChange");
  clickTab(150);
  assertEqual(shown(), "--x");
  tabs.notify("onChange");
  assertEqual(shown(), "--x");
  assertLog([null, "WWWWWWWW", "WWWWWWWW"]);

  pages[0].enabled = false;
  clickTab(10);
  assertLog([]);
});

withPalette("removing an earlier page keeps the selection", addTabs, function () {
  tabs.selection = 2;
  pages[1].enabled = false;
  log = [];
  tabs.remove(pages[0]);
  assertEqual([shown(), tabs.selection.text], ["--x", "WWWWWWWW"]);
  clickTab(50);
  assertLog([], "the disabled tab moved with its page");
  pages[1].enabled = true;
  clickTab(50);
  assertLog(["MMMM"]);
});

withPalette("removing the selected page selects the first", addTabs, function () {
  tabs.selection = 1;
  log = [];
  tabs.remove(pages[1]);
  assertEqual(shown(), "x--");
  clickTab(120);
  tabs.remove(pages[0]);
  tabs.remove(pages[2]);
  assertLog(["i", "WWWWWWWW", null]);
});

test("a dialog comes back on the page it was left on", function () {
  var dialog = new Window("dialog");
  addTabs(dialog);
  runDialog(dialog, function () { clickTab(50); dialog.close(); });
  runDialog(dialog, function () { assertEqual(shown(), "-x-"); dialog.close(); });
  assertLog(["MMMM"]);
});

withPalette("a title comes and goes with its widget", function (window) {
  addTabs(window);
  tabs.title = "Pages";
}, function (window) {
  function titlePixels() {
    return robot.count(window, 0x1a1a1a, 80, [0, 0, robot.frame(tabs)[0], window.size[1]]);
  }
  var area = [0, 0, robot.frame(tabs)[0], window.size[1]];
  assert(titlePixels() > 20);
  tabs.visible = false;
  assertEqual(titlePixels(), 0);
  tabs.visible = true;
  assert(titlePixels() > 20);
  window.remove(tabs);
  assertEqual(robot.count(window, 0x1a1a1a, 80, area), 0);
});

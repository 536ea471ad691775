#include "support/scene.js"

test("the toolkit names its platform", function () {
  assertEqual([Wexel.frameworkName, Wexel.version, Wexel.coreVersion], ["MacOSX", "4.0.38", "4.0.19"]);
});

test("a window hears of moves and resizes only once it has been shown", function () {
  var window = new Window("window", "Title", [100, 120, 400, 320], {resizeable: true});
  ["onMove", "onMoving", "onResize", "onResizing"].forEach(function (name) { window[name] = note(name); });
  window.show();
  robot.settle();
  assertLog([]);
  assertEqual(toArray(window.frameBounds), [100, 98, 400, 320]);

  window.frameLocation = [50, 50];
  window.notify("onResize");
  robot.resize(window, 200, 100);
  assertLog(["onMove", "onResize", "onResizing", "onResize"]);
  assertEqual(toArray(window.bounds), [50, 72, 250, 172]);

  window.maximized = true;
  assertEqual([window.maximized, toArray(window.frameBounds)], [true, [0, 0, 1440, 900]]);
  window.minimized = true;
  assertEqual([window.maximized, window.minimized], [false, true]);
  window.minimized = false;
  window.maximized = false;
  robot.settle();
  assertEqual(toArray(window.bounds), [50, 72, 250, 172]);
  window.close();
  log = [];
});

test("a borderless window has no title bar", function () {
  var window = new Window("palette", "", [10, 10, 60, 60], {borderless: true});
  window.show();
  assertEqual(toArray(window.frameBounds), [10, 10, 60, 60]);
  window.close();
});

withPalette("views are where the layout says, also after a resize", function (window) {
  window.alignChildren = ["fill", "fill"];
  var row = window.add("tabbedpanel").add("tab", undefined, "Page");
  row.alignChildren = ["fill", "fill"];
  row = row.add("panel", undefined, "Box").add("group");
  row.alignment = ["fill", "fill"];
  row.add("edittext", undefined, "text", {name: "field"}).alignment = ["fill", "top"];
  row.add("button", undefined, "Go", {name: "go"}).alignment = ["right", "bottom"];
  window.onResize = function () { window.layout.resize(); };
}, function (window) {
  var go = window.findElement("go");
  function check() {
    var row = robot.frame(go.parent), bounds = toArray(go.bounds);
    assertEqual(robot.frame(go), [row[0] + bounds[0], row[1] + bounds[1], row[0] + bounds[2], row[1] + bounds[3]]);
    assertEqual(robot.frame(go), toArray(go.windowBounds));
    assertEqual(robot.frame(window.children[0]), toArray(window.children[0].bounds));
    return robot.frame(go);
  }
  var before = check(), size = [window.size[0], window.size[1]];
  robot.resize(window, size[0] + 120, size[1] + 50);
  var grown = check();
  assertEqual(grown[2], before[2] + 120);
  assert(grown[3] > before[3] + 40);
  robot.resize(window, size[0] + 20, size[1] + 20);
  assertEqual(check(), [grown[0] - 100, grown[1] - 30, grown[2] - 100, grown[3] - 30]);
});

withPalette("enabling a window restores the children that were enabled", function (window) {
  window.add("button", undefined, "On").onClick = note("on");
  window.add("button", undefined, "Off").onClick = note("off");
  window.children[1].enabled = false;
}, function (window) {
  [false, true].forEach(function (enabled) {
    window.enabled = enabled;
    robot.click(window.children[0]);
    robot.click(window.children[1]);
  });
  assertLog(["on"]);
});

test("activation goes back to the window that had it", function () {
  var windows = ["a", "b"].map(function (name) {
    var window = new Window("palette", name, [0, 0, 50, 50]);
    window.onActivate = note("+" + name);
    window.onDeactivate = note("-" + name);
    window.show();
    return window;
  });
  robot.settle();
  robot.click(windows[0]);
  robot.close(windows[0]);
  assertLog(["+a", "-a", "+b", "-b", "+a", "-a", "+b"]);
  assertEqual([windows[0].visible, windows[1].active], [false, true]);
  windows[0].active = true;
  assertEqual([windows[0].active, windows[1].active], [false, true], "a closed one stays inactive");
  assertLog([]);
  windows[1].close();
});

withPalette("sliding values are truncated to their scale", function (window) {
  window.add("slider", undefined, 0, 0, 1, {name: "slider"});
}, function (window) {
  var slider = window.slider;
  [
    [1, 0.29, 0.29], [1, 0.123, 0.12], [0.01, 0.00571, 0.0057], [1000, 4.355, 4.35],
    [4e9, 3e9, 3e9], [1e300, 5e299, 5e299], [1e-320, 0, 0]
  ].forEach(function (row) {
    slider.value = 0;
    slider.maxvalue = row[0];
    slider.value = row[1];
    slider.notify("onChange");
    assert(Math.abs(slider.value - row[2]) <= row[2] * 1e-15, row + " gave " + slider.value);
  });
});

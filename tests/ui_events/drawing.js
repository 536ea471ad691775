#include "../harness/assert.js"

var window = new Window("palette");
var graphics = window.graphics;
var SOLID = graphics.BrushType.SOLID_COLOR, THEME = graphics.PenType.THEME_COLOR;
var red = graphics.newBrush(SOLID, [1, 0, 0]);
var pen = graphics.newPen(SOLID, [0, 0, 0.5, 0.25, 99], 2);

function xy(point) { return [point.x, point.y]; }

test("brushes and pens answer what they were made of", function () {
  assertEqual([red.type, red.color, pen.color, pen.lineWidth],
              [0, [1, 0, 0, 1], [0, 0, 0.5, 0.25], 2]);
  assertThrows(2, function () { return red.theme; });

  var native = graphics.newBrush(THEME, "background");
  assertEqual([native.type, native.theme], [1, "background"]);
  assertThrows(2, function () { return native.color; });
  assertEqual(graphics.newBrush(THEME, "appDialogBackground").color, [0.5, 0.5, 0.5, 1]);

  assert(native == graphics.newBrush(THEME, "Window.dialog.background"));
  assert(red == graphics.newBrush(SOLID, [1, 0, 0, 1]) &&
         red != graphics.newBrush(SOLID, [1, 0, 1]));
  var wider = graphics.newPen(SOLID, pen.color, 3);
  assert(wider != pen);
  wider.lineWidth = 2;
  assert(wider == pen);
  assertThrows(41, function () { wider.lineWidth = -1; });
});

test("a pen's arguments are checked in order", function () {
  [[[], 20], [[2, "red"], 41], [[0, "red", -1], 47], [[0, [1, 0], 1], 20],
   [[0, [1.5, 0, 0], 1], 41], [[0, [NaN, 0, 0], 1], 41], [[1, "background", 1], 19],
   [[0, [0, 0, 0]], 20], [[0, [0, 0, 0], -1], 41], [[0, [0, 0, 0], Infinity], 19]]
      .forEach(function (row) {
        assertThrows(row[1], function () { graphics.newPen.apply(graphics, row[0]); },
                     row[0].join());
      });
});

test("the current point follows the path", function () {
  graphics.newPath();
  assertThrows(32, function () { graphics.lineTo(1, 1); });
  assertEqual(xy(graphics.moveTo(3, 4)), [3, 4]);
  graphics.lineTo(10, 0);
  assertEqual(xy(graphics.currentPoint), [10, 0]);
  graphics.closePath();
  assertEqual(xy(graphics.currentPoint), [3, 4]);
  graphics.rectPath(0, 0, 5, 5);
  assertThrows(2, function () { return graphics.currentPoint; });
});

test("onDraw reaches the widget, and starts with an empty path", function () {
  var view = window.add("customView");
  view.graphics.moveTo(0, 0);
  view.onDraw = function (state) {
    var g = this.graphics;
    g.fillPath(red);
    var live = g.newPath();
    g.moveTo(0, 0);
    var copy = g.currentPath;
    g.lineTo(5, 5);
    g.ellipsePath(0, 0, 4, 4);
    g.strokePath(pen, live);
    g.strokePath(pen, copy);
    g.drawString(state.mouseOver, pen, 1, 2);
    g.drawImage(Wexel.newImage("TestIcon"), 1, 2);
    g.drawImage(Wexel.newImage("TestIcon"), 1, 2, 3, 4);
    assertThrows(20, function () { g.drawImage(Wexel.newImage("TestIcon"), 1, 2, 3); });
    assertThrows(47, function () { g.fillPath(pen); });
    g.drawFocusRing(0, 0, 1, 1);
    g.drawOSControl();
  };
  assertEqual(probe.draw(view), [
    "fillPath 0", "strokePath 4", "strokePath 1", "drawTextBox false 1 2", "drawImage 1 2 16 16",
    "drawImage 1 2 3 4", "drawFocusRing", "drawDefaultContent"
  ]);
});

test("nothing draws outside onDraw, also after a handler has failed", function () {
  var view = window.add("customView");
  view.onDraw = function () { throw new Error("boom"); };
  probe.draw(view);
  ["fillPath", "strokePath", "drawString", "drawImage", "drawFocusRing", "drawOSControl"].forEach(
      function (name) { assertThrows(32, function () { view.graphics[name](); }, name); });
});

test("colours are inherited, and null brings back the theme's or the parent's", function () {
  var dialog = new Window("dialog");
  var group = dialog.add("group"), button = group.add("button");
  assertEqual(button.graphics.foregroundColor, undefined);
  dialog.graphics.foregroundColor = null;
  assertEqual(button.graphics.foregroundColor.theme, "Window.dialog.foreground");

  button.graphics.foregroundColor = group.graphics.disabledForegroundColor = pen;
  assert(button.graphics.foregroundColor === pen &&
         button.graphics.disabledForegroundColor === pen);
  button.graphics.foregroundColor = null;
  assertEqual(button.graphics.foregroundColor.theme, "Window.dialog.foreground");

  group.graphics.backgroundColor = red;
  assert(button.graphics.backgroundColor === red);
  assertThrows(515, function () { button.graphics.backgroundColor = red; });
  assertThrows(47, function () { button.graphics.foregroundColor = red; });
});

test("text is measured in the element's font or in another", function () {
  var g = window.add("statictext").graphics;
  assertEqual(String(g.measureString("abcd")), "28,16");
  assertEqual(String(g.measureString("abcd", undefined, 14)), "14,32");
  g.font = "Times:20";
  assertEqual(String(g.measureString("abcd")), "28,23");
  assertEqual(String(g.measureString("abcd", Wexel.newFont("Times:6.6"))), "28,10");
  assertThrows(41, function () { g.measureString("a", undefined, -1); });
  assertThrows(510, function () { g.font = "Missing"; });
  assertThrows(511, function () { g.font = "Times - Bold : 12"; });
  assertThrows(19, function () { g.font = undefined; });
  var bad = assertThrows(19, function () { g.font = "Times:0"; });
  assert(String(bad).indexOf("Times:0") >= 0, "the bad font is named: " + bad);
});

test("a graphics object whose element is gone fails", function () {
  var removed = window.add("customView").graphics;
  window.remove(window.children.length - 1);
  var collected = new Window("palette").graphics;
  var held = window.add("customView"), invalidated = held.graphics;
  window.remove(held);
  probe.collect();
  [removed, collected, invalidated].forEach(function (g) {
    assertThrows(-33, function () { return g.font; });
    assertThrows(-33, function () { g.backgroundColor = red; });
    assertThrows(-33, function () { g.moveTo(0, 0); });
  });
});

test("an element may be removed by its own onDraw", function () {
  var view = window.add("customView"), kept = view.graphics;
  view.onDraw = function () {
    kept.drawOSControl();
    window.remove(view);
    kept.drawOSControl();
  };
  assertEqual(probe.draw(view), ["drawDefaultContent"]);
});

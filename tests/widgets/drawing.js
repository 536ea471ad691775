#include "support/scene.js"

var BACKGROUND = 0xefefef;

function grey(level) { return Math.round(level * 255) * 0x010101; }

// These two count from the corner of the element's bounds, where a panel has its border.
function pixel(element, point) {
  return robot.pixel(element.window, [element.windowBounds[0] + point[0], element.windowBounds[1] + point[1]]);
}

function assertPixel(element, point, color, label) {
  var found = pixel(element, point);
  var isNear = [0, 8, 16].every(function (shift) {
    return Math.abs((found >> shift & 255) - (color >> shift & 255)) <= 1;
  });
  assert(isNear, (label || "") + " at " + point + " is " + found.toString(16));
}

var BORDERS = {
  etched: [0.5, 1, 0.5, 1], black: [0.66, 0, 0.66, 0], gray: [0.66, 0.33, 0.66, 0.33],
  sunken: [0.66, 0.5, 0.9, 1], raised: [0.9, 1, 0.66, 0.5], unknown: [0.5, 1, 0.5, 1]
};

withPalette("each border style has its four greys", function (window) {
  for (var style in BORDERS) window.add("panel", [0, 0, 60, 30], "", {borderStyle: style, name: style});
}, function (window) {
  Object.keys(BORDERS).forEach(function (style) {
    [[0, 15], [1, 15], [58, 15], [59, 15], [30, 0], [30, 1], [30, 28], [30, 29]].forEach(function (point, i) {
      assertPixel(window[style], point, grey(BORDERS[style][i % 4]), style);
    });
  });
});

withPalette("a title interrupts the top line, and a thin panel is a separator", function (window) {
  window.add("panel", [0, 0, 200, 50], "&Options", {name: "titled"});
  window.add("panel", [0, 0, 100, 0], "", {name: "flat"});
  window.add("panel", [0, 0, 0, 30], "", {name: "upright"});
}, function (window) {
  var top = 0;
  while (pixel(window.titled, [8, top]) === BACKGROUND) ++top;
  assert(top > 3);
  var end = 17 + window.titled.graphics.measureString("Options")[0];
  assertPixel(window.titled, [13, top], grey(0.5));
  assertPixel(window.titled, [15, top], BACKGROUND);
  assertPixel(window.titled, [end + 1, top], BACKGROUND);
  assertPixel(window.titled, [end + 4, top], grey(0.5));
  assert(robot.count(window.titled, 0x1a1a1a, 60, [0, -20, end, 8]) > 30, "the title");
  window.titled.text = "";
  assertPixel(window.titled, [30, 0], grey(0.5));

  assertPixel(window.flat, [50, 0], grey(0.5));
  assertPixel(window.flat, [50, 1], grey(1));
  assertPixel(window.upright, [0, 9], grey(0.5));
  assertPixel(window.upright, [1, 9], grey(1));
});

withPalette("backgrounds and foregrounds", function (window) {
  window.add("group", [0, 0, 80, 40], {name: "group"}).add("statictext", [0, 0, 80, 20], "MMMM");
}, function (window) {
  var graphics = window.graphics;
  window.group.graphics.backgroundColor = graphics.newBrush(0, [0, 1, 0]);
  graphics.backgroundColor = graphics.newBrush(0, [0, 0, 1]);
  graphics.foregroundColor = graphics.newPen(0, [1, 0, 0], 1);
  assertPixel(window.group, [79, 39], 0x00ff00);
  assertPixel(window.group, [80, 39], 0x0000ff);
  assert(robot.count(window.group, 0xff0000, 60) > 30, "the text takes the window's pen");
});

// Two by two pixels: red and green above, blue and white below.
var PNG =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00" +
    "\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63" +
    "\xf8\xcf\xc0\xc0\x00\xc2\x0c\xff\x81\x00\x00\x1f\xee\x05\xfb\xf1\xab\xba\x77\x00\x00\x00" +
    "\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

withPalette("onDraw paints in the right places", function (window) {
  window.add("group", [0, 0, 200, 100], {name: "canvas"}).onDraw = function () {
    var g = this.graphics;
    g.rectPath(10, 10, 20, 10);
    g.fillPath(g.newBrush(0, [1, 0, 1]));
    g.newPath();
    g.ellipsePath(40, 10, 40, 20);
    g.fillPath(g.newBrush(0, [0, 1, 1]));
    g.drawString("T", g.newPen(0, [0, 0, 0], 1), 100, 10, Wexel.newFont("Helvetica", "Bold", 40));
    g.drawImage(Wexel.newImage(PNG), 10, 70);
    g.drawImage(Wexel.newImage("SystemErrorIcon"), 170, 4);
  };
}, function (window) {
  var canvas = window.canvas;
  assertEqual([robot.count(canvas, 0xff00ff), robot.count(canvas, 0xff00ff, 0, [10, 10, 30, 20])], [200, 200]);
  assertPixel(canvas, [60, 20], 0x00ffff);
  assertPixel(canvas, [41, 11], BACKGROUND);
  assert(robot.count(canvas, 0, 0, [100, 10, 140, 32]) > robot.count(canvas, 0, 0, [100, 32, 140, 60]), "upright");
  assertPixel(canvas, [11, 70], 0x00ff00);
  assertPixel(canvas, [10, 71], 0x0000ff);
  assert(robot.count(canvas, BACKGROUND, 0, [170, 4, 186, 20]) < 128, "the icon");
  assertEqual(robot.count(canvas, BACKGROUND, 0, [150, 20, 200, 100]), 50 * 80);
});

withPalette("a focus ring and a closed path are drawn where they are asked for", function (window) {
  window.add("group", [0, 0, 200, 100], {name: "canvas"}).onDraw = function () {
    var g = this.graphics;
    g.drawFocusRing(20, 20, 60, 40);
    g.newPath();
    g.moveTo(100, 10);
    g.lineTo(150, 10);
    g.lineTo(150, 60);
    g.closePath();
    g.strokePath(g.newPen(0, [1, 0, 0], 1));
  };
}, function (window) {
  var canvas = window.canvas, ring = [15, 15, 85, 65], inside = [25, 25, 75, 55];
  assert(robot.count(canvas, BACKGROUND, 0, ring) < 70 * 50 - 150, "the ring");
  assertEqual(robot.count(canvas, BACKGROUND, 0, inside), 50 * 30, "inside the ring");
  assertEqual(robot.count(canvas, BACKGROUND, 0, [0, 70, 100, 100]), 100 * 30, "below the ring");
  assert(robot.count(canvas, 0xff0000, 60, [105, 15, 145, 55]) > 30, "the closing edge");
});

withPalette("onDraw replaces the standard look, unless it asks for it or fails", function (window) {
  window.add("button", [0, 0, 90, 30], "Label", {name: "button"});
}, function (window) {
  function blankPixels(onDraw) {
    window.button.onDraw = onDraw;
    window.button.notify("onDraw");
    return robot.count(window.button, BACKGROUND);
  }
  var standard = blankPixels(undefined);
  assertEqual(blankPixels(function () {}), 90 * 30);
  assertEqual(blankPixels(function () { this.graphics.drawOSControl(); }), standard);
  assertEqual(blankPixels(function () { this.graphics.fillPath("no brush"); }), standard);
  assertEqual(blankPixels(function () {
    this.graphics.newPath();
    this.graphics.rectPath(0, 0, 90, 10);
    this.graphics.fillPath(this.graphics.newBrush(0, [1, 0, 0]));
  }), 90 * 20);
});

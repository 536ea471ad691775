#include "support/controls.js"

withPalette("an image is centred beside its title, and fades when disabled", function (window) {
  window.plain = window.add("image", [0, 0, 30, 20], kRedPNG);
  window.titled = window.add("image", undefined, kRedPNG);
  window.titled.title = "Title";
  window.damaged = window.add("image", [0, 0, 30, 20], kRedPNG.slice(0, 40));
}, function (window) {
  assertEqual(robot.count(window.plain, kRed, 0, [10, 5, 20, 15]), 100);
  assertEqual(robot.count(window.titled, kRed, 0), 100);
  assert(window.titled.size.width > 35 && ink(window) > 20);
  assertEqual(window.damaged.image.size.width, 0);

  window.plain.enabled = false;
  assertEqual(robot.count(window.plain, kRed, 60), 0);
  assertEqual(robot.count(window.plain, 0xf68888, 15), 100);
});

withPalette("a custom control is drawn by its script, or else shows its image", function (window) {
  window.gauge = window.add("customBoundedValue", [0, 0, 100, 10]);
  window.gauge.maxvalue = 100;
  window.gauge.onDraw = function () {
    var g = this.graphics;
    g.newPath();
    g.rectPath(0, 0, this.value, 10);
    g.fillPath(g.newBrush(g.BrushType.SOLID_COLOR, [1, 0, 0]));
  };
  window.button = window.add("customButton");
  window.button.image = kRedPNG;
  window.view = window.add("customView");
  logCallbacks(window.gauge, ["onChange", "onClick"]);
}, function (window) {
  window.gauge.value = 30;
  window.gauge.value = 30;
  window.gauge.maxvalue = 90;
  assertEqual(robot.count(window.gauge, kRed, 0), 300);
  assertLog(["onChange"]);

  listen(window.gauge, ["mousedown", "mousemove", "mouseup"]);
  robot.hover(window.gauge, [5, 5]);
  log = [];
  robot.drag(window.gauge, [[5, 5], [50, 5]]);
  assertEqual([log[0], log[1]].concat(log.slice(-2)), ["mousedown", "mousemove", "mouseup", "onClick"]);

  assertEqual([window.view.size.width, window.view.size.height], [10, 10]);
  assertEqual(window.button.size.width, 25);
  assertEqual(robot.count(window.button, kRed, 0), 100);
});

#include "support/controls.js"

withPalette("a button is hit by a release inside it, or by the space bar", function (window) {
  window.button = window.add("button", undefined, "Go");
  window.wide = window.add("button", undefined, "A much longer title");
  logCallbacks(window.button, ["onClick"]);
}, function (window) {
  assertEqual(window.button.size.width, 80);
  assert(window.wide.size.width > 120);
  robot.click(window.button);
  robot.drag(window.button, [[5, 5], [5, 60]]);
  assertLog(["onClick"]);
  window.button.active = true;
  robot.key(window, "Space");
  window.button.enabled = false;
  robot.click(window.button);
  assertLog(["onClick"]);
});

withPalette("check boxes toggle and radio groups exclude, also by notify", function (window) {
  window.box = window.add("checkbox", undefined, "Box");
  window.radios = ["a", "b", "-", "c"].map(function (text) {
    return window.add(text === "-" ? "statictext" : "radiobutton", undefined, text);
  });
  window.radios[0].value = window.radios[3].value = true;
  [window.box, window.radios[0], window.radios[1]].forEach(function (button) {
    logCallbacks(button, ["onClick"], function () { return button.text + button.value; });
  });
}, function (window) {
  function values() { return [0, 1, 3].map(function (i) { return window.radios[i].value; }); }
  robot.click(window.box);
  window.box.notify("onClick");
  assertLog(["onClick Boxtrue", "onClick Boxfalse"]);

  robot.click(window.radios[1]);
  robot.click(window.radios[1]);
  assertEqual(values(), [false, true, true]);
  window.radios[0].notify("onClick");
  assertEqual(values(), [true, false, true]);
  assertLog(["onClick btrue", "onClick btrue", "onClick atrue"]);
});

// Removing what stood between two runs leaves two buttons on in one. Either, clicked or told to
// click, then turns the other off, in its element and on screen.
withPalette("a click leaves one radio button on in its run", function (window) {
  window.radios = ["a", "-", "b", "-", "c"].map(function (text) {
    var radio = window.add(text === "-" ? "statictext" : "radiobutton", undefined, text);
    radio.value = true;
    return radio;
  });
  window.radios.forEach(function (radio) {
    logCallbacks(radio, ["onClick"], function () { return radio.text; });
  });
}, function (window) {
  var a = window.radios[0], b = window.radios[2], c = window.radios[4];
  function state() {
    return [a, b, c].map(function (radio) {
      return radio.value + "/" + (ink(radio, [0, 0, 16, radio.size.height]) > 0);
    });
  }
  window.remove(window.radios[1]);
  robot.click(a);
  assertEqual(state(), ["true/true", "false/false", "true/true"]);
  window.remove(window.radios[3]);
  c.notify("onClick");
  assertEqual(state(), ["false/false", "false/false", "true/true"]);
  assertLog(["onClick a", "onClick c"]);
});

withPalette("a tool button is flat until it is checked", function (window) {
  window.tool = window.add("iconbutton", [0, 0, 30, 30], kRedPNG, {style: "toolbutton", toggle: true});
  window.empty = window.add("iconbutton");
  logCallbacks(window.tool, ["onClick"], function (tool) { return tool.value; });
}, function (window) {
  var background = robot.pixel(window, [1, 1]);
  assertEqual([window.empty.size.width, window.empty.size.height], [37, 37], "25, and the margins");
  assertEqual(robot.count(window.tool, background, 0), 30 * 30 - 100);
  assertEqual(robot.count(window.tool, kRed, 0, [10, 10, 20, 20]), 100);

  robot.click(window.tool);
  assertEqual(robot.count(window.tool, kRed, 0), 0, "the rollover look is darker");
  robot.leave(window.tool);
  assertEqual(robot.count(window.tool, kRed, 0), 100);
  assert(robot.count(window.tool, background, 0) < 100);
  robot.click(window.tool);
  assertLog(["onClick true", "onClick false"]);
});

test("buttons and sliders cannot have the toolkit's own look", function () {
  var window = new Window("palette");
  assertThrows(-33, function () { window.add("button", undefined, "", {style: "x,OrvexPolished"}); });
  assertThrows(-33, function () { window.add("slider", undefined, 0, 0, 1, {style: "OrvexPolished"}); });
  window.show();
  assertEqual(robot.count(window, kTextColor, 150), 0, "nothing is left of them");
});

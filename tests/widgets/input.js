#include "support/scene.js"

var button, panel;

function nest(window) {
  panel = window.add("tabbedpanel").add("tab", undefined, "Page").add("panel", undefined, "Box", {name: "panel"});
  button = panel.add("group").add("button", undefined, "Deep", {name: "deep"});
  button.onClick = note("onClick");
}

withPalette("a click deep in containers is heard once", nest, function (window) {
  listen(window, ["mousedown", "mouseup", "click"]);
  robot.click(button);
  assertLog(["mousedown:deep", "mouseup:deep", "click:deep", "onClick"]);
  robot.drag(button, [[5, 5], [-40, 5]]);
  assertLog(["mousedown:deep"]);
  robot.click(panel, [6, 14]);
  assertLog(["mousedown:panel", "mouseup:panel", "click:panel"]);
  robot.click(window, [2, 2]);
  assertLog(["mousedown", "mouseup", "click"]);

  button.addEventListener("mouseup", function (event) { event.preventDefault(); });
  robot.click(button);
  assertLog(["mousedown:deep", "mouseup:deep"]);
});

withPalette("mouse events say where, how often and with what", nest, function () {
  button.onClick = undefined;
  button.addEventListener("mousedown", function (event) {
    log.push([event.clientX, event.clientY, event.button, event.detail, event.metaKey].join());
  });
  button.addEventListener("scrollwheel", function (event) { log.push(event.detail); });
  robot.doubleClick(button, [7, 9]);
  robot.click(button, [3, 4], "Right Ctrl");
  robot.wheel(button, 2);
  assertLog(["7,9,0,1,false", "7,9,0,2,false", "3,4,2,1,true", -2]);
});

withPalette("hovering gives one mouseover and one mouseout", nest, function (window) {
  listen(button, ["mouseover", "mouseout"]);
  robot.hover(button, [3, 3]);
  robot.hover(button, [9, 9]);
  robot.hover(window, [1, 1]);
  assertLog(["mouseover:deep", "mouseout:deep"]);

  panel.helpTip = "About this";
  assertEqual([robot.helpTag(button), panel.helpTip], ["About this", "About this"]);
});

withPalette("onDraw learns which button is down", function (window) {
  window.add("group", [0, 0, 50, 50], {name: "view"});
}, function (window) {
  window.view.onDraw = function (state) {
    log.push([state.leftButtonPressed, state.middleButtonPressed, state.rightButtonPressed].join());
  };
  window.view.addEventListener("mousedown", function () { window.notify("onDraw"); });
  robot.click(window.view, undefined, "Right");
  robot.click(window.view, undefined, "Middle");
  assertLog(["false,false,true", "false,true,false"]);
});

withPalette("a key is heard once, and can be kept from the control", nest, function (window) {
  listen(window, ["keydown", "keyup"]);
  robot.key(window, "A");
  assertLog(["keydown", "keyup"]);
  button.active = true;
  robot.key(window, "Space");
  assertLog(["keydown:deep", "onClick", "keyup:deep"]);

  button.addEventListener("keydown", function (event) {
    log.push(event.keyName + " held " + Wexel.environment.keyboardState.keyName);
    event.preventDefault();
  });
  robot.key(window, "Space");
  assertLog(["Space held Space", "keydown:deep", "keyup:deep"]);
});

function form(window) {
  window.add("button", undefined, "&Apply", {name: "apply"}).onClick = note("applied");
  window.add("button", undefined, "Off").enabled = false;
  window.add("statictext", undefined, "&Name:");
  window.add("group").add("edittext", undefined, "", {name: "field"});
  var tabs = window.add("tabbedpanel", undefined, undefined, {name: "tabs"});
  tabs.add("tab", undefined, "Shown").add("checkbox", undefined, "Last", {name: "last"});
  tabs.add("tab", undefined, "Hidden").add("checkbox", undefined, "Unseen");
  ["apply", "field", "last"].forEach(function (name) {
    window.findElement(name).onActivate = note(name);
  });
}

withPalette("Tab and mnemonics move the focus", form, function (window) {
  robot.key(window, "Tab", "Tab", "Tab", "Tab", "Shift+Tab");
  assertLog(["apply", "field", "last", "apply", "last"]);
  robot.key(window, "Alt+N", "Alt+A");
  assertLog(["field", "apply", "applied"]);
  assertEqual([window.apply.active, window.findElement("field").text], [true, ""]);
});

withPalette("check boxes toggle and radio buttons exclude", function (window) {
  ["checkbox", "radiobutton", "radiobutton", "checkbox", "radiobutton"].forEach(function (type) {
    window.add(type, undefined, type);
  });
}, function (window) {
  [0, 1, 4, 2, 3, 3].forEach(function (index) { robot.click(window.children[index]); });
  assertEqual([0, 1, 2, 3, 4].map(function (index) { return window.children[index].value; }),
              [true, false, true, false, true]);
});

// A host may show a busy cursor while script handlers run long, so after one of a second or more
// the pointer is the arrow again: for a control's handlers and for a window's alike.
withPalette("a handler that runs a second or more puts the arrow back", function (window) {
  window.add("edittext", [10, 10, 110, 30], "", {name: "field"});
}, function (window) {
  var takeASecond = function () {
    for (var start = Date.now(); Date.now() - start < 1100;) {}
  };
  var overField = function () {
    robot.hover(window, [150, 80]);
    robot.hover(window.field);
    assertEqual(robot.cursor(window), "ibeam", "over the field");
  };

  window.field.active = true;
  overField();
  window.field.onChanging = function () {};
  robot.type(window.field, "a");
  assertEqual(robot.cursor(window), "ibeam", "a quick handler leaves the pointer");

  window.field.onChanging = takeASecond;
  robot.type(window.field, "b");
  assertEqual(robot.cursor(window), "arrow", "after the field's handler");

  overField();
  window.onResize = takeASecond;
  robot.resize(window, 300, 200);
  assertEqual(robot.cursor(window), "arrow", "after the window's handler");
});

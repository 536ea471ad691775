#include "support/controls.js"

function addField(window, text, properties) {
  var field = window.add("edittext", undefined, text, properties);
  field.preferredSize.width = 200;
  logCallbacks(field, ["onChanging", "onChange", "onEnterKey"], function () { return field.text; });
  return field;
}

// A focused field with these properties, and a plain one after it.
function withField(name, text, properties, body) {
  var field, next;
  withPalette(name, function (window) {
    field = addField(window, text, properties);
    next = addField(window, "");
    field.active = true;
  }, function () { body(field, next); });
}

withField("edits report, and Return or leaving completes them", "old", {}, function (field, next) {
  robot.type(field, "aé");
  robot.key(field, "Left", "Home", "Backspace", "Delete", "Ctrl+A");
  assertLog(["onChanging a", "onChanging aé", "onChanging é"]);
  robot.key(field, "Return", "Return");
  assertLog(["onEnterKey é", "onChange é", "onEnterKey é"]);

  robot.key(field, "X", "Tab", "Y");
  assertEqual([field.active, next.active], [false, true]);
  robot.click(field);
  robot.key(field, "Tab", "Shift+Tab");
  field.text = "set";
  assertLog(["onChanging x", "onChange x", "onChanging y", "onChange y"]);
});

withField("only Return completes an edit on request", "", {enterKeySignalsOnChange: true},
          function (field, next) {
  robot.key(field, "A", "Tab");
  robot.click(field);
  robot.click(next);
  assertLog(["onChanging a"]);
});

withField("every kind of edit counts, whatever key came last", "", {multiline: true},
          function (field) {
  robot.key(field, "Return", "Meta+Return");
  assertLog(["onEnterKey ", "onChanging \n"]);
  robot.key(field, "Ctrl+A", "Ctrl+C", "Return", "End");
  assertLog(["onEnterKey \n", "onChange \n"]);

  robot.input(field, "k", false);
  assertLog([]);
  robot.input(field, "か", true);
  robot.key(field, "Tab");
  assertEqual(log.length, 2);
  assertLog(["onChanging " + field.text, "onChange " + field.text]);
  assert(field.text.indexOf("か") >= 0);
});

withField("a listener can keep a character out", "", {}, function (field) {
  field.addEventListener("keydown", function (event) {
    if (event.keyName === "B") event.preventDefault();
  });
  robot.type(field, "abc");
  assertEqual(field.text, "ac");
});

withField("textselection reads and replaces what the mouse selected", "", {}, function (field) {
  field.text = "one\u00a0two three";
  var width = field.graphics.measureString("one\u00a0").width + 1;
  robot.drag(field, [[width, 8], [190, 8]]);
  assertEqual(field.textselection, "two three");
  assert(robot.count(field, kSelectionColor, 0) > 300);
  field.textselection = "2";
  robot.type(field, "!");
  assertEqual(field.text, "one\u00a02!");
});

withField("the clipboard carries text between fields", "word", {}, function (field, next) {
  robot.key(field, "Ctrl+X", "Tab", "Ctrl+V", "Ctrl+V");
  assertLog(["onChanging ", "onChange ", "onChanging word", "onChanging wordword"]);
});

withField("a secret is neither shown nor copied", "iiii", {noecho: true}, function (field, next) {
  robot.key(field, "Tab", "X", "Ctrl+A", "Ctrl+X");
  var shown = ink(field);
  field.text = "WWWW";
  assertEqual(ink(field), shown);

  robot.key(field, "Shift+Tab", "Ctrl+C", "Ctrl+X", "Tab", "Ctrl+V");
  assertEqual([field.text, next.text], ["WWWW", "x"]);
});

withField("a read-only text can be copied, and set by its script", "", {readonly: true},
          function (field, next) {
  field.text = "fixed";
  robot.click(next);
  robot.key(next, "Tab");
  assertEqual(next.active, true, "Tab passes it over");
  robot.doubleClick(field, [10, 8]);
  robot.key(field, "A", "Backspace", "Ctrl+X", "Ctrl+V", "Ctrl+C");
  assertLog([]);
  robot.click(next);
  robot.key(next, "Ctrl+V");
  assertEqual([field.text, next.text], ["fixed", "fixed"]);
});

withField("long text scrolls to the caret", "", {}, function (field) {
  field.text = "M" + new Array(100).join(" ");
  robot.key(field, "End", "Tab");
  assertEqual(ink(field), 0);
  field.active = true;
  robot.key(field, "Home", "Tab");
  assert(ink(field) > 10);
});

withPalette("the wheel is heard over a field, and scrolls it unless prevented", function (window) {
  window.add("edittext", [0, 0, 120, 20], "one line", {name: "single"});
  window.add("edittext", [0, 30, 120, 90], "MMMM" + new Array(12).join("\n"),
             {name: "multi", multiline: true});
}, function (window) {
  var prevent = false;
  function heard(phase) {
    return function (event) {
      log.push([phase, event.target.properties.name, event.detail].join(" "));
      if (prevent && phase === "target") event.preventDefault();
    };
  }
  window.addEventListener("scrollwheel", heard("capture"), true);
  window.addEventListener("scrollwheel", heard("bubble"));
  [window.single, window.multi].forEach(function (field) {
    field.addEventListener("scrollwheel", heard("target"));
  });
  robot.wheel(window.single, 2);
  assertLog(["capture single -2", "target single -2", "bubble single -2"]);

  var shown = ink(window.multi);
  assert(shown > 0);
  prevent = true;
  robot.wheel(window.multi, -1);
  assertLog(["capture multi 1", "target multi 1", "bubble multi 1"]);
  assertEqual(ink(window.multi), shown);
  prevent = false;
  robot.wheel(window.multi, -1);
  assertEqual(ink(window.multi), 0);
});

withField("colours outlast a change of font", "Text", {}, function (field) {
  var g = field.graphics;
  g.backgroundColor = g.newBrush(g.BrushType.SOLID_COLOR, [0, 1, 0]);
  g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 0, 0], 1);
  robot.key(field, "Tab");
  g.font = "dialog-Bold";
  assert(robot.count(field, 0x00ff00, 0) > 2000);
  assert(robot.count(field, kRed, 40) > 20);
});

withField("a field keeps its place when it is resized", "", {}, function (field) {
  var before = robot.frame(field);
  field.size = [100, field.size.height];
  assertEqual(robot.frame(field).slice(0, 2), before.slice(0, 2));
  assertEqual(field.windowBounds.width, 100);
});

withField("a handler may remove its field", "", {}, function (field, next) {
  field.onChanging = next.onEnterKey = function () { this.parent.remove(this); };
  var window = field.parent;
  robot.type(window, "ab");
  next.active = true;
  robot.key(window, "A", "Return", "B");
  assertEqual(window.children.length, 0);
});

test("Escape and Return still reach the dialog after typing", function () {
  var dialog = new Window("dialog"), field = addField(dialog, "");
  dialog.add("button", undefined, "OK");
  dialog.add("button", undefined, "Cancel");
  function typeAnd(key) {
    return runDialog(dialog, function () {
      field.active = true;
      robot.key(dialog, "A", key);
    });
  }
  assertEqual([typeAnd("Esc"), typeAnd("Return")], [2, 1]);
  assertEqual(field.text, "a");
});

#include "support/scene.js"

function makeDialog(properties) {
  var dialog = new Window("dialog", "Question", undefined, properties);
  dialog.add("checkbox", undefined, "Remember", {name: "remember"});
  dialog.add("button", undefined, "OK", {name: "ok"});
  dialog.add("button", undefined, "Cancel", {name: "cancel"});
  return dialog;
}

test("each way of closing has its result, also on later shows", function () {
  var dialog = makeDialog({closeOnKey: "Cmd+W"});
  [
    [1, function () { robot.key(dialog, "Return"); }],
    [2, function () { robot.key(dialog, "Esc"); }],
    [1, function () { robot.click(dialog.ok); }],
    [2, function () { robot.click(dialog.cancel); }],
    [2, function () { robot.key(dialog, "Ctrl+W"); }],
    [2, function () { robot.close(dialog); }],
    [7, function () { dialog.close(7); }],
    [0, function () { dialog.hide(); }]
  ].forEach(function (way) {
    assertEqual(runDialog(dialog, way[1]), way[0], String(way[1]));
    assertEqual(dialog.visible, false);
  });
});

test("a second show looks like the first", function () {
  var dialog = makeDialog();
  function look() {
    log.push([dialog.text, robot.frame(dialog.ok), robot.count(dialog.remember, 0xefefef)].join());
    dialog.close();
  }
  runDialog(dialog, function () { robot.click(dialog.remember); robot.leave(dialog); look(); });
  runDialog(dialog, look);
  assertEqual(log.pop(), log.pop());
  assertEqual(dialog.remember.value, true);
});

test("onClose can veto, which leaves the result 0", function () {
  var dialog = makeDialog(), answers = [false, 0, undefined];
  dialog.onClose = function () { return answers.shift(); };
  assertEqual(runDialog(dialog, function () {
    robot.key(dialog, "Return");
    robot.click(dialog.cancel);
    assert(dialog.visible);
    robot.close(dialog);
  }), 0);
});

test("a default button with a handler of its own does not close", function () {
  var dialog = makeDialog();
  dialog.ok.onClick = note("click");
  assertEqual(runDialog(dialog, function () { robot.key(dialog, "Return", "Esc"); }), 2);
  assertLog(["click"]);
});

test("keys do nothing for a disabled button, and a removed one counts as none", function () {
  var dialog = makeDialog();
  dialog.cancel.onClick = note("cancel");
  assertEqual(runDialog(dialog, function () {
    dialog.ok.enabled = dialog.cancel.enabled = false;
    robot.key(dialog, "Return", "Esc");
    dialog.ok.enabled = dialog.cancel.enabled = true;
    var kept = [dialog.ok, dialog.cancel];
    kept.forEach(function (button) { dialog.remove(button); });
    robot.key(dialog, "Return");
    assert(dialog.visible);
    robot.key(dialog, "Esc");
  }), 2);
  assertLog([]);
});

test("a close before the loop begins cancels that run only", function () {
  ["onShow", "onActivate"].forEach(function (moment) {
    var dialog = makeDialog();
    dialog[moment] = function () { dialog[moment] = undefined; dialog.close(5); };
    assertEqual(dialog.show(), 5, moment);
    assertEqual(runDialog(dialog, function () { robot.key(dialog, "Return"); }), 1);
  });
});

withPalette("nested dialogs block other windows, but not their idle events", function (palette) {
  palette.add("button", undefined, "Behind", {name: "button"}).onClick = note("palette click");
  palette.onIdle = note("idle");
}, function (palette) {
  var outer = makeDialog(), inner = makeDialog();
  outer.remember.onClick = function () {
    log.push("inner gave " + runDialog(inner, function () {
      robot.click(palette.button);
      robot.click(outer.cancel);
      palette.notify("onIdle");
      robot.key(inner, "Return");
    }));
  };
  assertEqual(runDialog(outer, function () {
    robot.click(outer.remember);
    robot.key(outer, "Return");
  }), 1);
  robot.click(palette.button);
  assertLog(["idle", "inner gave 1", "palette click"]);
});

withPalette("a palette's default button hides it, every time", function (palette) {
  palette.defaultElement = palette.add("button", undefined, "Done");
}, function (palette) {
  for (var round = 0; round < 2; ++round) {
    robot.key(palette, "Return", "Esc");
    assert(palette.visible);
    robot.click(palette.defaultElement);
    assertEqual(palette.visible, false);
    palette.show();
  }
});

withPalette("update serves what waits, and returns", function (palette) {
  palette.onIdle = function () { log.push("idle"); palette.notify("onIdle"); };
  palette.add("group", [0, 0, 20, 20], {name: "view"}).onDraw = note("draw");
}, function (palette) {
  palette.notify("onIdle");
  palette.notify("onIdle");
  palette.notify("onDraw");
  assertLog([]);
  palette.update();
  assertLog(["draw", "idle", "idle"]);
  palette.onIdle = undefined;
});

withPalette("a handler may remove its own control or end its window", function (palette) {
  ["mousedown", "click", "onClick", "onDraw"].forEach(function (moment) {
    var group = palette.add("group"), button = group.add("button", undefined, moment);
    function remove() { log.push(moment); palette.remove(group); }
    if (moment === "onDraw") group.doom = function () { button.onDraw = remove; };
    else if (moment === "onClick") button.onClick = remove;
    else button.addEventListener(moment, remove);
  });
}, function (palette) {
  while (palette.children.length > 0) {
    var group = palette.children[0];
    if (group.doom) group.doom();
    robot.click(group.children[0]);
  }
  assertLog(["mousedown", "click", "onClick", "onDraw"]);

  var dialog = makeDialog();
  dialog.remember.onClick = function () { Window.remove(dialog); };
  runDialog(dialog, function () { robot.click(dialog.remember); });
});

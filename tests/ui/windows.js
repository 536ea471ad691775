#include "../harness/assert.js"

function windowCount() {
  probe.collect();
  return Window.children.length;
}

// Shows the dialog with `action` in place of the user, and answers its result.
function run(dialog, action) {
  probe.whileModal(action);
  return dialog.show();
}

function makeDialog() {
  return new Window("dialog { text: 'Options', row: Group {" +
                    "  yes: Button { text: 'Yes', properties: { name: 'ok' } }," +
                    "  no: Button { text: 'Cancel' } }," +
                    "  entry: EditText { text: 'first' }," +
                    "  list: ListBox { properties: { items: ['a', 'b'] } } }");
}

test("a window that cannot be made is not listed", function () {
  assertThrows(20, function () { new Window(); });
  [["sheet", "Invalid Window type specification (sheet)"],
   ["dialog named", "Invalid resource format. Error: Bad argument in 'named'"],
   ["dialog { ok: Button {},\n  text 'x' }", "Error in line 2, at character offset"],
   ["dialog { ok: Nothing {} }", "Error in line 1, at character offset"]
  ].forEach(function (row) {
    var error = assertThrows(19, function () { new Window(row[0]); }, row[0]);
    assert(error.message.indexOf(row[1]) >= 0, error.message);
  });
  assertThrows(47, function () { new Window("dialog", "title", true); });
  assertThrows(506, function () { new Window("dialog", "", undefined, {failToCreate: true}); });
  assertEqual([windowCount(), probe.widgetCount()], [0, 0]);
});

test("resource text makes children under their keys, with widgets", function () {
  var dialog = makeDialog();
  assertEqual(dialog.row.yes.parent.parent, dialog);
  assertEqual(dialog.row.ok, dialog.row.yes);
  assertEqual(dialog.row.children.ok, dialog.row.children[0]);
  assertEqual(dialog.row.no.window, dialog);
  assertEqual(probe.widget(dialog.row.no).title, "Cancel");
  assertEqual(probe.widget(dialog.list).rows, ["a", "b"]);
  assertEqual(probe.widgetCount(), 6);
});

test("the fourth argument is for the window alone", function () {
  var window = new Window("palette { list: ListBox { properties: { items: ['a'] } } }", "Tools",
                          undefined, {name: "tools"});
  assertEqual(window.list.items.length, 1);
  assertEqual([Window.find("TOOLS"), Window.find("palette", "tools"), Window.find("null", "Tools")],
              [window, window, window]);
  assertEqual([Window.find("dialog", "Tools"), Window.find("Options")], [null, null]);
  assertThrows(20, function () { Window.find(); });
});

test("the list of windows holds none of them", function () {
  assertEqual(windowCount(), 0);
  var window = new Window("palette");
  window.show();
  assertEqual(windowCount(), 1);
  window = null;
  assertEqual([windowCount(), probe.widgetCount()], [0, 0]);

  window = new Window("palette");
  Window.remove(window);
  assertEqual(windowCount(), 0);
  assertThrows(45, function () { window.text; });
});

test("a dialog answers how it was closed", function () {
  var dialog = makeDialog();
  assertEqual(run(dialog, function () { probe.click(dialog.row.yes); }), 1);
  assertEqual(run(dialog, function () { probe.click(dialog.row.no); }), 2);
  assertEqual(run(dialog, function () { dialog.notify("onClose"); }), 2);
  assertEqual(run(dialog, function () { dialog.close(7); }), 7);
  assertEqual(run(dialog, function () { dialog.hide(); }), 0);

  dialog.onShow = function () { this.close(5); };
  assertEqual(dialog.show(), 5);
});

test("a dialog is the same when it is shown again", function () {
  var dialog = makeDialog();
  dialog.row.no.enabled = false;
  dialog.list.selection = 1;
  dialog.entry.graphics.font = "Times:20";
  var bounds;
  run(dialog, function () {
    probe.type(dialog.entry, "second");
    bounds = [probe.widget(dialog).bounds, probe.widget(dialog.entry).bounds];
    dialog.close();
  });
  assertEqual([probe.widget(dialog), probe.widget(dialog.entry), dialog.visible], [null, null, false]);

  dialog.list.add("item", "c", 0);
  run(dialog, function () {
    assertEqual([probe.widget(dialog).bounds, probe.widget(dialog.entry).bounds], bounds);
    assertEqual(probe.widget(dialog).title, "Options");
    assertEqual(probe.widget(dialog).defaultButton, dialog.row.yes);
    assertEqual(probe.widget(dialog.entry).title, "second");
    assertEqual(dialog.entry.graphics.font.family, "Times");
    assertEqual(probe.widget(dialog.row.no).enabled, false);
    assertEqual(probe.widget(dialog.list).rows, ["c", "a", "b"]);
    assertEqual(probe.widget(dialog.list).selection, [dialog.list.items[2]]);
    dialog.close();
  });
});

test("a dialog that is shown again reports only what changed in between", function () {
  var dialog = makeDialog(), changes = 0;
  function close() { dialog.close(); }
  dialog.list.selection = 1;
  dialog.list.onChange = function () { ++changes; };
  run(dialog, close);
  run(dialog, close);
  assertEqual(changes, 0);
  dialog.list.selection = 0;
  run(dialog, close);
  assertEqual(changes, 1);
});

test("a dialog appears at the place that was written last", function () {
  var dialog = new Window("dialog", "", [5, 30, 205, 130]);
  [[function () { dialog.frameLocation = [300, 300]; }, "300,322"],
   [function () { dialog.frameLocation = [50, 60]; }, "50,82"],
   [function () { dialog.location = [70, 80]; }, "70,80"],
   [function () { dialog.frameLocation = [1, 1]; dialog.bounds = [70, 80, 270, 180]; }, "70,80"]
  ].forEach(function (row) {
    row[0]();
    run(dialog, function () {
      assertEqual([probe.widget(dialog).bounds.slice(0, 2).join(), String(dialog.location)],
                  [row[1], row[1]], String(row[0]));
      dialog.close();
    });
  });
});

test("showing a running dialog leaves it running", function () {
  var dialog = makeDialog();
  assertEqual(run(dialog, function () {
    dialog.show();
    assert(probe.widget(dialog).visible);
    dialog.close(3);
  }), 3);
});

test("a dialog may be shown by a handler of its own", function () {
  var dialog = makeDialog(), entry = dialog.entry, result;
  entry.onChange = function () { result = run(dialog, function () { dialog.close(4); }); };
  probe.type(entry, "typed");
  assertEqual([result, probe.widget(entry).title], [4, "typed"]);
  assertEqual(run(dialog, function () { dialog.close(6); }), 6);
});

test("a dialog may be removed while it runs", function () {
  var dialog = makeDialog();
  assertEqual(run(dialog, function () { Window.remove(dialog); }), 2);
});

test("a removed button is no longer the default", function () {
  var dialog = makeDialog();
  run(dialog, function () {
    dialog.remove(dialog.row);
    probe.collect();
    var widget = probe.widget(dialog);
    assertEqual([widget.defaultButton, widget.cancelButton, dialog.defaultElement], [null, null, null]);
    dialog.close();
  });

  var palette = new Window("palette { b: Button { text: 'OK' } }");
  palette.show();
  assertEqual(palette.defaultElement, null);
});

test("`visible` shows and hides a palette", function () {
  var palette = new Window("palette { visible: true }");
  var shown = 0;
  palette.onShow = function () { ++shown; };
  assertEqual([palette.show(), shown, probe.widget(palette).visible], [0, 1, true]);
  palette.visible = false;
  assertEqual(probe.widget(palette).visible, false);
  palette.visible = true;
  assertEqual([shown, probe.widget(palette).visible], [2, true]);
});

test("a palette that fails to show is not visible, and can try again", function () {
  var palette = new Window("palette"), layout = palette.layout;
  palette.layout = {layout: function () { missing(); }};
  assertThrows(2, function () { palette.visible = true; });
  assertEqual(palette.visible, false);
  palette.layout = layout;
  palette.visible = true;
  assertEqual(probe.widget(palette).visible, true);
});

test("a window is centred unless it was placed, and fits the screen", function () {
  function shownFrame(prepare) {
    var window = new Window("window { preferredSize: [200, 78] }");
    prepare(window);
    window.show();
    return probe.widget(window).bounds;
  }
  assertEqual(shownFrame(function () {}), [620, 422, 820, 500]);
  assertEqual(shownFrame(function (w) { w.location = [5, 30]; }), [5, 30, 205, 108]);
  assertEqual(shownFrame(function (w) { w.frameLocation = [5, 8]; }), [5, 30, 205, 108]);
  assertEqual(shownFrame(function (w) {
    w.maximumSize = [9000, 9000];
    w.bounds = [0, 0, 5000, 100];
  }), [0, 0, 1390, 100]);
});

test("an activated window gives the focus back to its active control", function () {
  var first = makeDialog(), second = makeDialog(), calls = [];
  first.onActivate = function () { calls.push("on"); };
  first.onDeactivate = function () { calls.push("off"); };
  first.entry.active = true;
  probe.activate(first, false);
  second.entry.active = true;
  probe.activate(first, true);
  assertEqual([probe.focused(), calls], [first.entry, ["off", "on"]]);
});

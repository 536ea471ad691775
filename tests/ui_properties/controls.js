#include "../harness/assert.js"

// A dialog has no widgets between two runs. `check` is called in the second.
function betweenRuns(resource, change, check) {
  var dialog = new Window("dialog " + resource);
  probe.whileModal(function () { this.close(); });
  dialog.show();
  change(dialog);
  probe.whileModal(function () {
    check(dialog);
    this.close();
  });
  dialog.show();
}

var window = new Window("palette");

test("a value and its bounds stay in order", function () {
  var slider = window.add("slider", undefined, 50, 0, 100);
  [["value", 500, [0, 100, 100]], ["value", "-5", [0, 0, 100]], ["minvalue", 20, [20, 20, 100]],
   ["minvalue", 150, [150, 150, 150]], ["maxvalue", 10, [10, 10, 10]], ["value", NaN, [10, NaN, 10]]
  ].forEach(function (row) {
    slider[row[0]] = row[1];
    var widget = probe.widget(slider);
    assertEqual([slider.minvalue, slider.value, slider.maxvalue], row[2], row[0]);
    assertEqual([widget.minimum, widget.value, widget.maximum], row[2], row[0]);
  });
});

test("without a widget, a bound takes the others along, and the widget gets all three", function () {
  betweenRuns("{ up: Slider { value: 50 }, down: Scrollbar { minvalue: 20, value: 50 } }",
              function (dialog) {
    dialog.up.minvalue = 200;
    dialog.down.maxvalue = 10;
  }, function (dialog) {
    [[dialog.up, [200, 200, 200]], [dialog.down, [10, 10, 10]]].forEach(function (row) {
      var widget = probe.widget(row[0]);
      assertEqual([row[0].minvalue, row[0].value, row[0].maxvalue], row[1]);
      assertEqual([widget.minimum, widget.value, widget.maximum], row[1]);
    });
  });
});

test("the deltas are numbers, and leave each other alone", function () {
  var bar = window.add("scrollbar");
  bar.stepdelta = 2;
  bar.jumpdelta = 30;
  assertThrows(47, function () { bar.stepdelta = "3"; });
  assertEqual([probe.widget(bar).step, probe.widget(bar).jump], [2, 30]);
});

test("a mnemonic becomes the shortcut key", function () {
  assertEqual(window.add("button", undefined, "E&xit").shortcutKey, "X");
  assertEqual(window.add("button", undefined, "A && B").shortcutKey, undefined);
  assertEqual(window.add("edittext", undefined, "E&xit").shortcutKey, undefined);
  assertEqual(window.add("dropdownlist {title: '&Kind'}").shortcutKey, "K");
});

test("textselection is what the user selected", function () {
  var entry = window.add("edittext", undefined, "one two three");
  probe.selectText(entry, 4, 7);
  assertEqual(entry.textselection, "two");
  entry.textselection = "2";
  entry.textselection = "2";
  assertEqual([entry.text, entry.textselection], ["one 22 three", ""]);

  probe.selectText(entry, 3, 99);
  entry.textselection = "";
  assertEqual(entry.text, "one");
});

test("without a widget, textselection inserts at the start", function () {
  betweenRuns("{ full: EditText { text: 'old' }, empty: EditText {} }", function (dialog) {
    dialog.full.textselection = "new ";
    dialog.empty.textselection = "first";
    assertEqual(dialog.full.textselection, "");
  }, function (dialog) {
    assertEqual([probe.widget(dialog.full).title, probe.widget(dialog.empty).title],
                ["new old", "first"]);
  });
});

test("icon is image, and takes what newImage takes", function () {
  var picture = window.add("image");
  picture.icon = "TestIcon";
  assert(picture.image === picture.icon && probe.widget(picture).image === picture.image);
  assertThrows(19, function () { picture.image = null; });
});

test("notify passes its arguments, unless the control is disabled", function () {
  var button = window.add("button"), calls = [];
  button.onClick = button.onOther = function () { calls.push([].join.call(arguments)); };
  button.notify();
  button.notify("onOther", 1, 2);
  button.enabled = false;
  button.notify();
  assertEqual(calls, ["", "1,2"]);
});

test("notify and close act without a widget too", function () {
  betweenRuns("{ box: Checkbox {} }", function (dialog) {
    dialog.box.notify();
    dialog.box.onFail = function () { dialog.add(); };
    assertThrows(503, function () { dialog.box.notify("onFail"); });
    dialog.onClose = function () { return "closing"; };
    assertEqual(dialog.notify("onClose"), "closing");
    assertThrows(-36, function () { dialog.update(); });
    assertEqual([dialog.box.show(), dialog.box.hide()], [0, undefined]);
  }, function (dialog) {
    assertEqual([probe.widget(dialog.box).boolValue, probe.widget(dialog.box).visible], [true, false]);
  });
});

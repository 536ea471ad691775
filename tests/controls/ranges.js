#include "support/controls.js"

function logValues(control) {
  logCallbacks(control, ["onChanging", "onChange"], function () { return control.value; });
  return control;
}

// The thumb of these is 15 points long, and travels 100.
function addSlider(window) {
  window.slider = logValues(window.add("slider", [0, 0, 115, 20], 10, 0, 100));
}

withPalette("a drag reports each change, and its end", addSlider, function (window) {
  robot.drag(window.slider, [[17, 10], [22, 10], [22, 12], [27, 10]]);
  assertLog(["onChanging 15", "onChanging 20", "onChange 20"]);
  robot.drag(window.slider, [[27, 10], [500, 10], [27, 10]]);
  assertLog(["onChanging 100", "onChanging 20"], "back where it began");
  robot.drag(window.slider, [[87, 10], [97, 10]]);
  assertEqual(log.length, 3, "a press on the track goes on as a drag");
  assert(Math.abs(window.slider.value - 90) <= 1);
});

withPalette("the wheel, keys and scripts make complete changes", addSlider, function (window) {
  robot.wheel(window.slider, 3);
  window.slider.active = true;
  robot.key(window, "Right", "End");
  window.slider.value = 5;
  assertLog(["onChange 13", "onChange 14", "onChange 100", "onChange 5"]);
});

withPalette("a handler may remove the slider in mid-drag", addSlider, function (window) {
  window.slider.onChanging = function () { window.remove(this); };
  robot.drag(window.slider, [[17, 10], [30, 10], [50, 10]]);
  assertLog([]);
});

// Here a step is far finer than the control's units.
withPalette("the wheel and the arrows move a value of large numbers", function (window) {
  window.slider = logValues(window.add("slider", [0, 0, 115, 20], 5, 0, 1e12));
  window.bar = logValues(window.add("scrollbar", [0, 30, 15, 230], 5, 0, 1e12));
}, function (window) {
  robot.wheel(window.slider, 3);
  robot.wheel(window.slider, -1);
  robot.click(window.bar, [7, 195]);
  robot.click(window.bar, [7, 5]);
  robot.click(window.bar, [7, 5]);
  assertLog(["onChange 8", "onChange 7", "onChange 6", "onChanging 6", "onChange 5", "onChanging 5",
             "onChange 4", "onChanging 4"]);
});

withPalette("a scroll bar moves by its step and its jump", function (window) {
  window.bar = logValues(window.add("scrollbar", [0, 0, 15, 200], 50, 0, 100));
  window.bar.stepdelta = 2;
  window.bar.jumpdelta = 20;
}, function (window) {
  robot.click(window.bar, [7, 195]);
  robot.click(window.bar, [7, 25]);
  assertLog(["onChange 52", "onChanging 52", "onChange 32", "onChanging 32"]);
  robot.drag(window.bar, [[7, 75], [7, 400]]);
  assertLog(["onChanging 100", "onChange 100"]);
  window.bar.onActivate = note("onActivate");
  window.bar.active = true;
  assertLog([], "it takes no focus");
});

withPalette("a bound that passes the others takes them along, the control too", function (window) {
  window.slider = logValues(window.add("slider", [0, 0, 115, 20], 50, 0, 100));
  window.bar = logValues(window.add("scrollbar", [0, 30, 200, 45], 50, 20, 100));
  window.progress = window.add("progressbar", [0, 50, 200, 66], 50, 100);
}, function (window) {
  [[window.slider, "minvalue", 200, [200, 200, 200]], [window.bar, "maxvalue", 10, [10, 10, 10]],
   [window.progress, "maxvalue", 10, [0, 10, 10]]].forEach(function (row) {
    row[0][row[1]] = row[2];
    assertEqual([row[0].minvalue, row[0].value, row[0].maxvalue], row[3], row[1]);
  });
  assertLog(["onChange 200", "onChange 10"]);
  // The control holds the value the element holds: one step, a hundredth, down from there.
  window.slider.minvalue = 0;
  window.slider.active = true;
  robot.key(window, "Left");
  assertLog(["onChange 198"]);
});

withPalette("a progress bar fills in proportion", function (window) {
  window.bar = window.add("progressbar", [0, 0, 200, 16], 0, 10);
  window.busy = window.add("progressbar", [0, 0, 200, 16], 0, Infinity);
}, function (window) {
  function isEmptyAt(bar, x) { return robot.pixel(bar, [x, 8]) === kWhite; }
  assert(isEmptyAt(window.bar, 10));
  window.bar.value = 5;
  assertEqual([isEmptyAt(window.bar, 90), isEmptyAt(window.bar, 110)], [false, true]);
  assert(!isEmptyAt(window.busy, 190));
});

// The control cannot show NaN, so it stays where it was; a value that becomes NaN has moved all the
// same, and a bound that becomes NaN leaves the value where it was.
withPalette("a part that is no number is kept as it came", function () {}, function (window) {
  [["slider", 50, 0, 100], ["scrollbar", 50, 0, 100], ["progressbar", 50, 100]].forEach(function (kind) {
    ["value", "minvalue", "maxvalue"].forEach(function (member) {
      var control = logValues(window.add.apply(window, [kind[0], undefined].concat(kind.slice(1))));
      var expected = {minvalue: 0, value: 50, maxvalue: 100};
      // Progress always counts from zero.
      if (kind[0] !== "progressbar" || member !== "minvalue") expected[member] = NaN;
      control[member] = NaN;
      assertEqual([control.minvalue, control.value, control.maxvalue],
                  [expected.minvalue, expected.value, expected.maxvalue], kind[0] + " " + member);
    });
  });
  assertLog(["onChange NaN", "onChange NaN"]);
});

// NaN passes every comparison, so such a bound holds back no value, shown or not.
withPalette("a bound that is no number holds no value back", function () {}, function (window) {
  [["slider", "minvalue", -10, [NaN, -10, 100]], ["slider", "maxvalue", 1000, [0, 1000, NaN]],
   ["scrollbar", "minvalue", -10, [NaN, -10, 100]]].forEach(function (row) {
    var control = window.add(row[0], undefined, 50, 0, 100);
    control[row[1]] = NaN;
    control.value = row[2];
    assertEqual([control.minvalue, control.value, control.maxvalue], row[3], row.join(" "));
  });
  var dialog = new Window("dialog { slider: Slider { value: 50 } }");
  dialog.onShow = function () { dialog.close(); };
  dialog.show();
  dialog.slider.maxvalue = NaN;
  dialog.slider.value = 1000;
  var shown;
  dialog.onShow = function () {
    shown = dialog.slider.value;
    dialog.close();
  };
  dialog.show();
  assertEqual(shown, 1000, "given to a new widget");
});

// The values follow the property's own steps, however little of them the control can hold.
function modelWrite(model, member, number) {
  if (member === "value") {
    model.value = model.minvalue > number ? model.minvalue : number > model.maxvalue ? model.maxvalue : number;
  } else if (member === "minvalue") {
    if (number > model.value) model.value = number;
    if (number > model.maxvalue) model.maxvalue = number;
    model.minvalue = number;
  } else {
    if (model.value > number) model.value = number;
    if (model.minvalue > number) model.minvalue = number;
    model.maxvalue = number;
  }
}

function readRange(control) { return [control.minvalue, control.value, control.maxvalue]; }

withPalette("bounds far out and infinite keep the value as given", function () {}, function (window) {
  var hidden = new Window("palette", "Never shown");
  [["slider", "minvalue", Infinity, [Infinity, Infinity, Infinity], ["onChange Infinity"]],
   ["slider", "maxvalue", -Infinity, [-Infinity, -Infinity, -Infinity], ["onChange -Infinity"]],
   ["slider", "maxvalue", 1e12, [0, 30, 1e12], []], ["slider", "minvalue", -1e12, [-1e12, 30, 100], []],
   ["scrollbar", "maxvalue", 1e12, [0, 30, 1e12], []], ["slider", "value", 123456789.25, [0, 100, 100], ["onChange 100"]],
   // A move finer than the control's units is a move all the same, and a write of the value the
   // element holds is none, whatever the control makes of either.
   ["slider", "value", 50.0000001, [0, 50.0000001, 200], ["onChange 50.0000001"], [50, 0, 200]],
   ["slider", "value", 50, [0, 50, 200], [], [50, 0, 200]],
   ["slider", "value", 5e9 + 1, [0, 5e9 + 1, 1e12], ["onChange 5000000001"], [5e9, 0, 1e12]],
   ["scrollbar", "value", 5e9 + 1, [0, 5e9 + 1, 1e12], [], [5e9 + 1, 0, 1e12]],
   ["scrollbar", "minvalue", 5e9 + 1, [5e9 + 1, 5e9 + 1, 1e12], ["onChange 5000000001"], [5e9, 0, 1e12]],
   ["slider", "value", 2147483647, [0, 2147483647, 1e12], ["onChange 2147483647"], [2147483646, 0, 1e12]],
   ["slider", "value", 1e20, [0, 1e20, 1e300], ["onChange 100000000000000000000"], [0, 0, 1e300]],
   ["slider", "value", 1e308, [-Infinity, 1e308, Infinity], ["onChange 1e+308"], [Infinity, -Infinity, Infinity]],
   ["scrollbar", "value", NaN, [0, NaN, 100], ["onChange NaN"], [11, 0, 100]],
   ["slider", "value", NaN, [0, NaN, 100], [], [NaN, 0, 100]],
   ["slider", "value", 11, [0, 11, 100], ["onChange 11"], [NaN, 0, 100]]
  ].forEach(function (row) {
    [window, hidden].forEach(function (parent) {
      var start = row[5] || [30, 0, 100];
      var control = logValues(parent.add(row[0], undefined, start[0], start[1], start[2]));
      control[row[1]] = row[2];
      var label = row.slice(0, 3).join(" ") + " from " + start.join(" ");
      assertEqual(readRange(control), row[3], label);
      if (parent === window) assertLog(row[4], label);
      log = [];
    });
  });
  var wide = window.add("slider", undefined, 30, 0, 1e12);
  wide.value = 123456789.25;
  assertEqual(readRange(wide), [0, 123456789.25, 1e12]);

  var numbers = [0, 1, -1, 30, 0.123, 99.5, 100, 1e12, -1e12, 3e9, Infinity, -Infinity];
  var seed = 7;
  function pick(list) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return list[seed % list.length];
  }
  [window, hidden].forEach(function (parent) {
    ["slider", "scrollbar"].forEach(function (kind) {
      var control = parent.add(kind, undefined, 30, 0, 100);
      var model = {value: 30, minvalue: 0, maxvalue: 100};
      for (var i = 0; i < 250; i++) {
        var member = pick(["value", "minvalue", "maxvalue"]), number = pick(numbers);
        control[member] = number;
        modelWrite(model, member, number);
        assertEqual(readRange(control), [model.minvalue, model.value, model.maxvalue],
                    kind + " write " + i + ": " + member + " = " + number);
      }
    });
  });
  log = [];
});

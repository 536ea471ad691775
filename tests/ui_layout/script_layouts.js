#include "../harness/assert.js"

function makeWindow() {
  return new Window("window { margins: 0, spacing: 0," +
                    "  before: Button {}, own: Group { a: Button {} }, after: Button {} }");
}

test("a script's layout object runs inside its parent's pass", function () {
  var window = makeWindow(), calls = [];
  window.own.alignment = "fill";
  window.own.layout = {
    layout: function (mode) {
      calls.push(mode);
      window.own.a.bounds = [5, 5, 25, 25];
      window.own.preferredSize = [30, 30];
    },
    resize: function () { calls.push("resize"); }
  };
  window.show();
  assertEqual([String(window.own.bounds), String(window.size)], ["0,20,100,50", "100,70"]);
  window.size.width = 200;
  window.layout.resize();
  assertEqual(calls, [0, 2, "resize"]);
});

test("its error ends the pass", function () {
  var window = makeWindow();
  window.own.layout = {layout: function () { throw new Error("no room"); }};
  var error = assertThrows(54, function () { window.layout.layout(true); });
  assert(/no room/.test(error.message), error.message);
  window.own.layout = {};
  assertThrows(24, function () { window.layout.layout(true); });

  window.own.layout = null;
  window.layout.layout(true);
  assertEqual([window.own.a.bounds, String(window.size)], [undefined, "100,41"]);
});

test("it may remove anything", function () {
  function sizeAfter(action) {
    var window = makeWindow(), manager = window.layout;
    window.own.layout = {layout: function () {
      action(window);
      probe.collect();
    }};
    manager.layout(true);
    return Window.children[Window.children.length - 1] === window ? String(window.size) : "gone";
  }
  assertEqual(sizeAfter(function (window) { window.remove(window.before); }), "100,21");
  assertEqual(sizeAfter(function (window) { window.remove(window.after); }), "100,21");
  assertEqual(sizeAfter(function (window) { window.remove(window.own); }), "100,40");
  assertEqual(sizeAfter(function (window) { window.layout = window.own.layout = null; }), "100,41");
  assertEqual(sizeAfter(function (window) { Window.remove(window); }), "gone");
});

test("a pass inside a pass leaves the outer one intact", function () {
  var window = makeWindow(), nested = false;
  window.own.layout = {layout: function () {
    if (nested) return;
    nested = true;
    window.orientation = "row";
    window.layout.layout(true);
  }};
  window.layout.layout(true);
  assertEqual(String(window.after.bounds), "0,21,100,41");
});

test("a manager that is its own child's layout is stopped", function () {
  var window = makeWindow();
  window.own.layout = window.layout;
  assertThrows(32, function () { window.layout.layout(true); });
});

test("a manager outlives its container only to refuse", function () {
  var window = makeWindow(), manager = window.own.layout;
  window.remove(window.own);
  probe.collect();
  assertThrows(24, function () { manager.layout(true); });
  assertThrows(24, function () { manager.resize(); });
});

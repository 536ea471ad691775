#include "../harness/assert.js"

function makeWindow() {
  return new Window("palette { outer: Group { a: Button {}, b: Button {}," +
                    "  inner: Group { c: Button {}, d: Button {} } }, e: Button {} }");
}

// One digit each for outer, a, b, inner, c, d and e; the elements and their widgets must agree.
function states(window, property) {
  var outer = window.outer, inner = outer.inner;
  return [outer, outer.a, outer.b, inner, inner.c, inner.d, window.e].map(function (element) {
    if (!probe.widget(element)) return "-";
    assertEqual(probe.widget(element)[property], element[property]);
    return +element[property];
  }).join("");
}

["enabled", "visible"].forEach(function (property) {
  test("a container restores exactly what was " + property, function () {
    var window = makeWindow(), outer = window.outer;
    outer.a[property] = false;
    outer.inner.d[property] = false;
    outer[property] = false;
    assertEqual(states(window, property), "0000001");
    outer[property] = false;
    outer[property] = true;
    assertEqual(states(window, property), "1011101");

    outer.inner[property] = false;
    outer[property] = false;
    outer[property] = true;
    assertEqual(states(window, property), "1010001");
    outer.inner[property] = true;
    assertEqual(states(window, property), "1011101");

    outer[property] = false;
    outer.remove(0);
    outer[property] = true;
    assertEqual(states(window, property), "1-11101");
  });
});

test("a window restores what was enabled", function () {
  var window = makeWindow();
  window.outer.b.enabled = false;
  window.enabled = false;
  assertEqual(states(window, "enabled"), "0000000");
  window.enabled = true;
  assertEqual(states(window, "enabled"), "1101111");
});

test("the focus skips what cannot take it, and wraps in the window", function () {
  var window = makeWindow(), outer = window.outer;
  window.add("statictext");
  outer.b.enabled = false;
  outer.inner.d.visible = false;
  outer.a.active = true;
  function step(forward) {
    assert(probe.tab(forward));
    return probe.focused();
  }
  assertEqual([true, true, true, false, false, false].map(step),
              [outer.inner.c, window.e, outer.a, window.e, outer.inner.c, outer.a]);
  assertEqual([outer.a.active, outer.inner.c.active], [true, false]);
});

test("a shortcut key reaches its control", function () {
  var window = new Window("palette"), clicks = 0, handled = 0;
  window.add("statictext", undefined, "&Name");
  var entry = window.add("group").add("edittext");
  var button = window.add("button");
  button.shortcutKey = "f5";
  button.onClick = function () { ++clicks; };

  assertEqual([probe.shortcut(window, "N"), probe.focused()], [true, entry]);
  assertEqual([probe.shortcut(window, "F5"), probe.focused(), clicks], [true, button, 1]);
  button.onShortcutKey = function () { ++handled; };
  assertEqual([probe.shortcut(window, "F5"), clicks, handled], [true, 1, 1]);
  button.enabled = false;
  assertEqual([probe.shortcut(window, "F5"), probe.shortcut(window, "Q")], [false, false]);
});

test("a name stays with the younger of two namesakes", function () {
  var window = new Window("palette");
  var older = window.add("button", undefined, "", {name: "twin"});
  var younger = window.add("button", undefined, "", {name: "twin"});
  window.remove(older);
  assertEqual(window.twin, younger);
  window.remove("twin");
  assertEqual([window.twin, window.children.length], [undefined, 0]);
});

test("a failed add leaves neither a name nor a widget", function () {
  var window = new Window("palette");
  probe.collect();
  var widgets = probe.widgetCount();
  assertThrows(47, function () { window.add("button", true, "", {name: "ghost"}); });
  assertThrows(506, function () {
    window.add("group { properties: { name: 'ghost' }, a: Button { active: true }," +
               "  b: Button { properties: { failToCreate: true } } }");
  });
  assertEqual([window.ghost, window.children.length, probe.widgetCount()], [undefined, 0, widgets]);
  probe.activate(window, true);
});

test("a collection is a snapshot that ends with its element", function () {
  var window = makeWindow(), children = window.outer.children;
  window.outer.add("button");
  assertEqual(children.length, 3);
  window.remove(window.outer);
  assertThrows(45, function () { children.length; });
});

test("windowBounds adds up the containers", function () {
  var window = makeWindow(), outer = window.outer;
  window.bounds = [100, 100, 500, 500];
  outer.bounds = [10, 20, 300, 300];
  outer.inner.bounds = [1, 2, 200, 200];
  outer.inner.c.bounds = [5, 5, 55, 25];
  assertEqual(String(outer.inner.c.windowBounds), "16,27,66,47");
  assertEqual(String(window.windowBounds), "0,0,400,400");
});

test("toSource lists what is defined", function () {
  var source = new Window("palette").add("button", [1, 2, 30, 40], "Go").toSource();
  assert(/^button \{ text:Go,.*bounds:1,2,30,40,location:1,2,size:29,38,.* \}$/.test(source), source);
  assert(source.indexOf("helpTip") < 0, source);
});

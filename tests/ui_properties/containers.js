#include "../harness/assert.js"

test("a write is converted or refused", function () {
  var window = new Window("palette"), group = window.add("group"), button = window.add("button");
  [[button, "helpTip", null, ""],
   [button, "indent", "3", 3],
   [button, "characters", "4", 4],
   [button, "alignment", ["left", Wexel.Alignment.BOTTOM], ["left", "BOTTOM"]],
   [button, "shortcutKey", "a", "A"],
   [button, "shortcutKey", "pageup", "pageup"],
   [group, "alignChildren", [5, "top"], ["FILL", "top"]],
   [group, "spacing", 7.9, 7],
   [group, "layout", null, null]
  ].forEach(function (row) {
    row[0][row[1]] = row[2];
    assertEqual(row[0][row[1]], row[3], row[1]);
  });

  [[button, "indent", 2.5, 41], [button, "indent", -1, 41], [button, "characters", Infinity, 41],
   [button, "alignment", ["left"], 19], [button, "alignment", [9, "top"], 19],
   [button, "shortcutKey", "", 19], [button, "shortcutKey", "F16", 19],
   [button, "properties", "text", 47], [button, "type", "group", 1],
   [group, "alignChildren", ["left", "top", "top"], 19], [group, "layout", "auto", 21]
  ].forEach(function (row) {
    var earlier = row[0][row[1]];
    assertThrows(row[3], function () { row[0][row[1]] = row[2]; }, row[1] + " = " + row[2]);
    assertEqual(row[0][row[1]], earlier, row[1]);
  });
});

test("layout settings come from the platform until they are written", function () {
  var window = new Window("palette"), panel = window.add("panel"), group = window.add("group");
  function settings(box) {
    return [box.orientation, box.spacing, String(box.margins), box.alignChildren].join(" ");
  }
  assertEqual([window, panel, group].map(settings), [
    "column 15 15,15,15,15 center", "column 10 15,10,15,10 center", "row 10 0,0,0,0 center"]);
  assertEqual([group.alignment, group.indent], [undefined, undefined]);
  assert(group.layout !== window.add("group").layout);
});

test("add takes bounds and arguments, or resource text", function () {
  var window = new Window("palette");
  var plain = window.add("button", [1, 2, 30, 40], "plain");
  var described = window.add("button{text: 'described'}", undefined, "ignored");
  assertEqual([plain.text, String(plain.bounds), described.text], ["plain", "1,2,30,40", "described"]);
  assertThrows(503, function () { window.add(); });
  assertThrows(502, function () { window.add("item"); });
  assertThrows(19, function () { window.add("button {text: }"); });
  assertEqual(window.children.length, 2);
});

test("remove takes direct children only", function () {
  var window = new Window("palette { box: Group { keyed: Button {}, inner: Group { deep: Button {} } } }");
  var box = window.box;
  box.named = box.add("button", undefined, "", {name: "named"});
  box.stranger = box.inner.deep;

  ["parent", "window", "layout", "stranger", "spacing", "nobody", box.inner.deep, {}]
      .forEach(function (which) { assertThrows(19, function () { box.remove(which); }, String(which)); });
  assertThrows(20, function () { box.remove(); });
  assertThrows(41, function () { box.remove(3); });
  box.layout.layout(true);

  box.remove("named");
  box.remove("keyed");
  assertEqual([box.named, box.children.length], [undefined, 1]);
  assertThrows(19, function () { box.remove("keyed"); });

  box.named = "free again";
  assertEqual(box.named, "free again");
});

test("the default element is a control of the same window", function () {
  var window = new Window("palette { box: Group { ok: Button {} } }");
  var other = new Window("palette { ok: Button {} }");
  window.defaultElement = window.box.ok;
  [[window.box, 19], [other.ok, 19], [window.layout, 19], ["ok", 47]].forEach(function (row) {
    assertThrows(row[1], function () { window.defaultElement = row[0]; });
    assertThrows(row[1], function () { window.cancelElement = row[0]; });
  });
  assertEqual(probe.widget(window).defaultButton, window.box.ok);
  window.defaultElement = null;
  assertEqual(probe.widget(window).defaultButton, null);
});

test("a window's state reaches its widget", function () {
  var window = new Window("window", "", undefined, {name: "main"});
  var button = window.add("group").add("button", undefined, "", {name: "go"});
  window.opacity = 0.5;
  window.maximized = 1;
  assertThrows(41, function () { window.opacity = 1.5; });
  var widget = probe.widget(window);
  assertEqual([widget.opacity, widget.maximized, widget.minimized], [0.5, true, false]);

  assertEqual(["main", "go", "none"].map(function (name) { return window.findElement(name); }),
              [window, button, null]);
  assertThrows(20, function () { window.findElement(); });
});

test("center follows another window, but stays on the screen", function () {
  var anchor = new Window("window"), window = new Window("window", "", [0, 0, 200, 78]);
  window.center();
  window.show();
  assertEqual(String(window.frameBounds), "620,400,820,500");

  function centeredOn(bounds) {
    anchor.bounds = bounds;
    window.center(anchor);
    return String(window.frameBounds);
  }
  assertEqual(centeredOn([300, 322, 700, 500]), "400,350,600,450");
  assertEqual(centeredOn([1400, 0, 1440, 20]), "1240,0,1440,100");

  window.maximumSize = [3000, 3000];
  window.size = [2000, 2000];
  window.center("anything else");
  assertEqual(String(window.frameLocation), "0,0");
});

test("the default workspace is the screen, and holds nothing", function () {
  var workspace = Wexel.workspace;
  assertEqual([workspace.name, workspace.bounds, workspace.location, workspace.size].join(" "),
              "default 0,0,1440,900 0,0 1440,900");
  assertThrows(20, function () { workspace.add(); });
  assertThrows(-36, function () { workspace.add("button"); });
  assertThrows(-36, function () { workspace.remove("button"); });
  assertThrows(-33, function () { workspace.findElement("ok"); });
  assert(Wexel.environment.keyboardState !== Wexel.environment.keyboardState);
});

#include "../harness/assert.js"

test("a handler may throw, or remove its element or its window", function () {
  var window = new Window("palette { box: Group { a: Button {}, b: Button {} }, c: Button {} }");
  window.box.a.onClick = function () { throw new Error("from a handler"); };
  window.box.b.onClick = function () { window.remove(this.parent); };
  window.c.onClick = function () {
    window = null;
    probe.collect();
  };
  probe.click(window.box.a);
  window.box.b.notify();
  assertEqual(window.children.length, 1);
  probe.click(window.c);
  probe.collect();
  assertEqual([Window.children.length, probe.widgetCount()], [0, 0]);
});

test("a listener may remove the element before its callback", function () {
  var window = new Window("palette"), entry = window.add("edittext"), called = false;
  entry.addEventListener("change", function () { window.remove(entry); });
  entry.onChange = function () { called = true; };
  probe.type(entry, "x");
  assert(!called);
});

test("a container may be removed while it gets a child", function () {
  var window = new Window("palette"), group = window.add("group");
  var bounds = {get x() { window.remove(group); return 0; }, y: 0, width: 5, height: 5};
  assertThrows(45, function () { group.add("edittext { active: true }", bounds); });
  var entry = window.add("edittext");
  entry.active = true;
  assertEqual(probe.focused(), entry);
});

test("values outlive their element", function () {
  var window = new Window("palette"), group = window.add("group", [0, 0, 50, 50]);
  var size = group.size, margins = group.margins, graphics = group.graphics, layout = group.layout;
  window.remove(group);
  group = null;
  probe.collect();
  size.width = 70;
  margins.left = 3;
  assertEqual([size.width, margins.left], [70, 3]);
  assertThrows(-33, function () { graphics.font; });
  assertThrows(24, function () { layout.layout(true); });
});

test("adding and removing leaves nothing behind", function () {
  var window = new Window("palette"), list = window.add("listbox");
  probe.collect();
  var widgets = probe.widgetCount();
  for (var round = 0; round < 10000; ++round) {
    var button = window.add("button", undefined, "", {name: "again"});
    button.properties = {self: button};
    button.onClick = function () { return button; };
    window.remove(button);
    list.remove(list.add("item", "row"));
  }
  button = null;
  probe.collect();
  assertEqual([probe.widgetCount(), window.children.length, probe.widget(list).rows], [widgets, 1, []]);
});

test("the toolkit ends with a palette up, and starts again", function () {
  var palette = new Window("palette { tree: TreeView {}, gone: Button {} }");
  var leaf = palette.tree.add("node", "branch").add("item", "leaf");
  var removed = palette.gone, formerWindow = Window, formerToolkit = Wexel;
  palette.remove(removed);
  palette.show();

  probe.restart();
  assertEqual(probe.widgetCount(), 0);
  [palette, leaf, removed, formerWindow, formerToolkit].forEach(function (object) {
    assertThrows(45, function () { object.text; });
  });

  var next = new Window("palette { ok: Button {} }");
  palette = leaf = removed = formerWindow = null;
  probe.collect();
  assertEqual([next.show(), Window.children.length, probe.widgetCount()], [0, 1, 2]);
});

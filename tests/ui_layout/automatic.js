#include "../harness/assert.js"

// Buttons prefer 100 by 20, and check boxes 80 by 20.

// Those of everything below the container, depth first, as the widgets have them.
function allBounds(container) {
  return [].map.call(container.children, function (child) {
    return [probe.widget(child).bounds.join()].concat(child.children.length ? allBounds(child) : []);
  }).reduce(function (all, more) { return all.concat(more); }, []);
}

function makeForm() {
  var window = new Window(
      "window { alignChildren: 'fill', preferredSize: [400, -1]," +
      "  top: Panel { alignChildren: 'left', a: Checkbox {}, b: Checkbox { indent: 8 }," +
      "               c: Checkbox { alignment: 'right' } }," +
      "  middle: Group { alignment: ['fill', 'fill']," +
      "                  list: ListBox { alignment: ['fill', 'fill'], preferredSize: [50, 41] }," +
      "                  side: Button { alignment: ['right', 'center'] } }," +
      "  bottom: Group { alignment: ['fill', 'bottom'], help: Checkbox {}," +
      "                  mid: Checkbox { alignment: ['center', 'top'] }," +
      "                  ok: Button { alignment: ['right', 'top'] } } }");
  window.show();
  return window;
}

var formBounds = [
  "15,15,385,115", "15,10,95,30", "23,40,103,60", "275,70,355,90",
  "15,130,385,171", "0,0,260,41", "270,10,370,30",
  "15,186,385,206", "0,0,80,20", "135,0,215,20", "270,0,370,20"];

test("the first show arranges nested containers", function () {
  var window = makeForm();
  assertEqual(allBounds(window), formBounds);
  assertEqual(String(window.size), "400,221");
});

test("resizing follows the window there and back, without creeping", function () {
  var window = makeForm();
  function resize(size) {
    if (size) window.size = size;
    window.layout.resize();
    return String(window.size);
  }
  assertEqual(resize([601, 300]), "601,300");
  assertEqual(allBounds(window).slice(4), [
    "15,130,586,250", "0,0,461,120", "471,50,571,70",
    "15,265,586,285", "0,0,80,20", "235,0,315,20", "471,0,571,20"]);

  for (var round = 0; round < 20; ++round) resize([400 + round * 7, 300 - round]);
  assertEqual([resize([400, 221]), resize(), resize()], ["400,221", "400,221", "400,221"]);
  assertEqual(allBounds(window), formBounds);

  assertEqual([resize([400, 50]), resize()], ["400,221", "400,221"]);
});

// The trailing run keeps a spacing from the room between the edge runs, as the leading run does.
test("a spacing stands before the trailing run as after the leading one", function () {
  var row = new Window("window { orientation: 'row', margins: 0, spacing: 5, preferredSize: [300, 20]," +
      "  a: Button { alignment: ['left', 'top'], preferredSize: [50, 20] }," +
      "  b: Button { alignment: ['center', 'top'], preferredSize: [50, 20] }," +
      "  c: Button { alignment: ['right', 'top'], preferredSize: [50, 20] } }");
  row.show();
  assertEqual(allBounds(row), ["0,0,50,20", "125,0,175,20", "250,0,300,20"], "centred between");

  var column = new Window("window { orientation: 'column', margins: 0, spacing: 5," +
      "  a: Button { alignment: ['left', 'top'], preferredSize: [50, 8] }," +
      "  b: Button { alignment: ['left', 'fill'], preferredSize: [50, 8] }," +
      "  c: Button { alignment: ['left', 'bottom'], preferredSize: [50, 8] } }");
  column.show();
  column.size = [50, 34];
  for (var round = 0; round < 3; ++round) column.layout.resize();
  assertEqual([allBounds(column), String(column.size)],
              [["0,0,50,8", "0,13,50,21", "0,26,50,34"], "50,34"]);
});

test("only a forced layout touches a container that has bounds", function () {
  var window = new Window("window { a: Button {} }");
  window.show();
  window.add("checkbox");
  window.layout.layout();
  window.layout.layout(5);
  assertEqual([window.children[1].bounds, String(window.size)], [undefined, "130,50"]);

  window.a.preferredSize = [300, 300];
  window.layout.layout(true);
  assertEqual([allBounds(window), String(window.size)], [["15,15,115,35", "25,50,105,70"], "130,85"]);
});

// Its first show does not lay out a window made with bounds, nor place a child added later.
test("resizing places children that no layout has placed", function () {
  var window = new Window("palette", "W", [100, 100, 400, 300]);
  window.add("button");
  window.show();
  assertEqual(window.children[0].bounds, undefined);
  window.layout.resize();
  window.add("checkbox");
  window.layout.resize();
  assertEqual([allBounds(window), String(window.size)],
              [["100,15,200,35", "110,50,190,70"], "300,200"]);
});

test("a stack aligns each child by itself", function () {
  var window = new Window("window { orientation: 'Stack', margins: 0, preferredSize: [200, 100]," +
                          "  a: Button {}, b: Button { alignment: 'bottom' }," +
                          "  c: Button { alignment: 'right' }, d: Button { alignment: 'fill' } }");
  window.show();
  assertEqual(allBounds(window), ["50,40,150,60", "50,80,150,100", "100,40,200,60", "0,0,200,100"]);
});

test("a bad alignment is an error only when strict", function () {
  [["alignChildren: 'middle', a: Button {}", 513, "middle"],
   ["alignChildren: ['top', 'left'], a: Button {}", 514, "top"],
   ["a: Button { alignment: 'left' }", 514, "left"],
   ["a: Button { alignment: ['right', 'top'] }, b: Button { alignment: 'top' }", 514, "LEFT"]
  ].forEach(function (row) {
    var window = new Window("window { row: Group { " + row[0] + " } }");
    window.layout.layout(true);
    var error = assertThrows(row[1], function () { window.layout.layout(true, true); }, row[0]);
    assert(error.message.indexOf("'" + row[2] + "'") >= 0, error.message);
  });
});

test("a group's insets overlap the margins around it, while it has any", function () {
  var window = new Window("window { row: Group { a: Button { properties: { insets: 3 } } } }");
  window.layout.layout(true);
  assertEqual([allBounds(window), String(window.size)], [["12,12,118,38", "3,3,103,23"], "130,50"]);

  window.row.remove(0);
  window.row.add("button");
  window.layout.layout(true);
  assertEqual(allBounds(window), ["15,15,115,35", "0,0,100,20"]);

  window.row.add("button { properties: { insets: 3 } }");
  window.layout.layout(true);
  window.row.remove(1);
  window.row.remove(0);
  window.layout.layout(true);
  assertEqual(String(window.row.location), "15,15");
});

test("resizing widens margins and spacing for good", function () {
  var window = new Window("window");
  var row = window.add("group { margins: 2, spacing: 5," +
      "a: Button { properties: { insets: 4 } }, b: Button { properties: { insets: 3 } } }");
  row.layout.resize();
  assertEqual([String(row.margins), row.spacing, row.a.bounds], ["4,4,3,4", 7, undefined]);
});

test("a dialog is laid out without its widgets too", function () {
  var dialog = new Window("dialog { a: Button {} }");
  probe.whileModal(function () { this.close(); });
  dialog.show();
  dialog.add("button").size = [2e9, 2e9];
  dialog.add("button").size = [2e9, 2e9];
  dialog.layout.layout(true);
  assertEqual(String(dialog.size), "2000000030,2147483647");
});

test("the older layout needs the toolkit's switch and the window's", function () {
  function rightButton(properties) {
    var window = new Window("window { orientation: 'row', margins: 0, preferredSize: [300, 50]," +
                            "  a: Button { alignment: ['right', 'bottom'] } }", "", undefined, properties);
    window.show();
    return allBounds(window)[0];
  }
  assertEqual(rightButton({wl2LayoutManager: true}), "200,30,300,50");
  Wexel.compatibility.wl2LayoutManager = true;
  assertEqual(rightButton({}), "200,30,300,50");
  assertEqual(rightButton({wl2LayoutManager: true}), "0,30,100,50");
});

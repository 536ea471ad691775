#include "../harness/assert.js"

var window = new Window("palette");

function placedGroup() { return window.add("group", [10, 20, 110, 70]); }

test("every form of a value is read", function () {
  var group = placedGroup(), other = placedGroup();
  [["location", [7, 8, 9], "7,8"],
   ["location", {x: 1.9, y: "-10"}, "1,-10"],
   ["location", "{x: 1, y: 2}", "1,2"],
   ["size", "[30, 40]", "30,40"],
   ["size", {width: 5, height: 6}, "5,6"],
   ["size", other.bounds, "10,20"],
   ["bounds", {x: 1, y: 2, width: 3, height: 4}, "1,2,4,6"],
   ["bounds", {left: -10, top: -10, right: 5, bottom: 6}, "-10,-10,5,6"],
   ["placement", other.bounds, "10,20,110,70"],
   ["margins", 5, "5,5,5,5"],
   ["margins", "{left: 1, top: 2, right: 3, bottom: 4}", "1,2,3,4"]
  ].forEach(function (row) {
    group[row[0]] = row[1];
    assertEqual(String(group[row[0]]), row[2], row[0]);
  });
});

test("a bad value changes nothing", function () {
  var group = placedGroup();
  [["location", [7], 19], ["location", 5, 47], ["size", null, 47], ["size", new Date(), 19],
   ["size", "wide", 8], ["bounds", 5, 47], ["margins", true, 47],
   ["bounds", {x: 1, y: 2, left: 0, top: 0, right: 9, bottom: 9}, 19]
  ].forEach(function (row) {
    assertThrows(row[2], function () { group[row[0]] = row[1]; }, row[0] + " = " + row[1]);
  });
  assertEqual(String(group.bounds), "10,20,110,70");
});

test("a changed field or index reaches the widget", function () {
  var group = placedGroup();
  [[function () { group.size.width = 300; }, [10, 20, 310, 70]],
   [function () { group.size[0] = 200; }, [10, 20, 210, 70]],
   [function () { group.bounds.left = 20; }, [20, 20, 210, 70]],
   [function () { group.bounds.x = 30; }, [30, 20, 210, 70]],
   [function () { group.bounds.height = 5; }, [30, 20, 210, 25]],
   [function () { group.location.y = -10; }, [30, -10, 210, -5]],
   [function () { group.minimumSize.height = 15; }, [30, -10, 210, 5]],
   [function () { group.maximumSize.width = 50; }, [30, -10, 80, 5]]
  ].forEach(function (row) {
    row[0]();
    assertEqual(probe.widget(group).bounds, row[1], String(row[0]));
  });

  group.margins.left = 3;
  group.margins[3] = 4;
  assertEqual(String(group.margins), "3,0,0,4");
});

test("a field that the property refuses stays as it was", function () {
  var palette = new Window("palette", "", [0, 30, 100, 130]);
  palette.show();
  assertThrows(2, function () { palette.frameSize.width = 5; });
  assertThrows(2, function () { palette.frameSize[1] = 5; });
  assertEqual(String(palette.frameSize), "100,122");
});

test("a value keeps its length", function () {
  var size = placedGroup().size;
  assertThrows(46, function () { size.length = 3; });
  assertThrows(41, function () { size[2] = 1; });
  assertEqual(size.length, 2);
});

test("values are equal by class, numbers and revision", function () {
  var a = placedGroup(), b = placedGroup();
  assert(a.bounds == b.bounds && a.size == b.size);
  a.bounds = b.bounds = [5, 5, 10, 10];
  assert(a.location != a.size);

  var earlier = a.size;
  a.size = [5, 5];
  assert(earlier != a.size);
});

test("an unset edge reads undefined, and the far one holds the extent", function () {
  var bounds = placedGroup().windowBounds;
  [-2000, -2000, 300, -2001].forEach(function (edge, index) { bounds[index] = edge; });
  assertEqual([bounds.left, bounds.width, bounds.height], [undefined, 300, undefined]);
  bounds.left = 10;
  assertEqual([bounds.right, bounds.width], [310, 300]);
});

test("sizes stay between the limits", function () {
  var button = window.add("button");
  assertEqual([button.bounds, String(button.minimumSize), String(button.maximumSize)],
              [undefined, "0,0", "1390,850"]);
  button.size = [5000, -3];
  assertEqual(String(button.size), "1390,0");

  button.size = [100, 300];
  button.minimumSize = [200, 200];
  assertEqual(String(button.size), "200,300");
  button.maximumSize = [50, 50];
  assertEqual([String(button.maximumSize), String(button.size)], ["200,200", "200,200"]);
});

test("extreme coordinates saturate", function () {
  var group = placedGroup();
  group.bounds = {x: 2e9, y: -1e30, width: 2e9, height: NaN};
  assertEqual(String(group.bounds), "2000000000,-2147483648,2000001390,-2147483648");
});

test("the element completes a preferred size, and never clamps it", function () {
  var button = window.add("button");
  button.preferredSize = [-1, 4000];
  assertEqual(String(button.preferredSize), "100,4000");
  button.preferredSize.width = 7;
  assertEqual(String(button.preferredSize), "7,4000");
});

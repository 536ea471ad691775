#include "../harness/assert.js"

var window = new Window("palette");

function settings(element) {
  var layout = element.titleLayout;
  return [layout.alignment, layout.characters, layout.justify, layout.margins, layout.spacing,
          layout.truncate].join(" ");
}

test("an assignment changes what it names", function () {
  var list = window.add("dropdownlist");
  assertEqual(settings(list), "3,6 0 left 0,0,0,0 0 none");
  list.titleLayout = {alignment: ["after", Wexel.Alignment.TOP], margins: 5, spacing: 2};
  list.titleLayout = {characters: "8", justify: "Right", truncate: "middle"};
  assertEqual(settings(list), "4,1 8 right 5,5,5,5 2 middle");
  list.titleLayout = {margins: [1, 2, 3, 4], justify: "centre", truncate: "start"};
  assertEqual(settings(list), "4,1 8 left 1,2,3,4 2 none");
});

test("a bad assignment changes nothing", function () {
  var list = window.add("dropdownlist");
  [[{alignment: ["left", "fill"]}, 19], [{alignment: ["top", "center"]}, 19],
   [{alignment: ["left"]}, 19], [{alignment: [9, 2]}, 19], [{characters: 3, margins: "5"}, 19],
   [{margins: NaN}, 19], [{characters: -1}, 41], [{spacing: 1.5}, 41], ["{spacing: 1}", 19]
  ].forEach(function (row) {
    assertThrows(row[1], function () { list.titleLayout = row[0]; }, JSON.stringify(row[0]));
  });
  assertEqual(settings(list), "3,6 0 left 0,0,0,0 0 none");
});

test("a field changes the layout of that element alone", function () {
  var first = window.add("image"), second = window.add("image");
  assert(first.titleLayout == second.titleLayout);
  first.titleLayout.spacing = 30;
  assertEqual([first, second, window.add("image")].map(function (image) {
    return image.titleLayout.spacing;
  }), [30, 0, 0]);
});

test("the creation properties supply a missing truncate", function () {
  var list = window.add("dropdownlist", undefined, [], {truncate: "end"});
  list.titleLayout = {};
  assertEqual(list.titleLayout.truncate, "end");
});

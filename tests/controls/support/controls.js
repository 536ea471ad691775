// What the tests of the controls share.
#include "../../widgets/support/scene.js"

var kSelectionColor = 0xb8d9f5, kTextColor = 0x1a1a1a, kWhite = 0xffffff, kRed = 0xff0000;

// A red square of 10 by 10 pixels.
var kRedPNG =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x0a\x00\x00" +
    "\x00\x0a\x01\x03\x00\x00\x00\xb7\xfc\x5d\xfe\x00\x00\x00\x03\x50\x4c\x54\x45\xff\x00\x00" +
    "\x19\xe2\x09\x37\x00\x00\x00\x0b\x49\x44\x41\x54\x78\xda\x63\x60\xc0\x07\x00\x00\x1e\x00" +
    "\x01\x65\x59\x9e\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

// Has the element's callbacks write their names into the log, followed by `detail(element)`.
function logCallbacks(element, names, detail) {
  names.forEach(function (name) {
    element[name] = function (argument) {
      log.push(detail ? name + " " + detail(element, argument) : name);
    };
  });
}

// How much dark text there is in the element, or in a part of it.
function ink(element, part) {
  return robot.count(element, kTextColor, 90, part);
}

// A point in a row of a list without headers, or `header` points further down.
function inRow(row, x, header) {
  return [x || 60, 3 + (header || 0) + row * 18 + 9];
}

function selectedText(list) {
  return String(list.selection);
}

// The texts of the rows that can be selected, found as a user would: with the arrow keys.
function walkRows(list) {
  var onChange = list.onChange, rows = [];
  list.onChange = null;
  list.selection = null;
  list.active = true;
  for (;;) {
    robot.key(list, "Down");
    if (!list.selection || selectedText(list) === rows[rows.length - 1]) break;
    rows.push(selectedText(list));
  }
  list.selection = null;
  list.onChange = onChange;
  return rows;
}

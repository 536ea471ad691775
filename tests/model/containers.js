#include "../harness/assert.js"

var a = new MVURL("x:/a"), b = new MVURL("x:/b"), c = new MVURL("x:/c");

function listOf() {
  var list = new MVURLContainer();
  for (var i = 0; i < arguments.length; ++i) list.add(arguments[i]);
  return list;
}

function letters(list) {
  var text = "";
  for (var i = 0; i < list.size; ++i) text += list.getAt(i).fileName;
  return text;
}

test("adding, finding and removing", function () {
  var list = listOf(a, c);
  assertEqual(list.insertAt(1, b), undefined);
  assertEqual([list.addOnce(b), list.indexOf(c), list.contains(a)], [false, 2, true]);
  assertEqual([list.remove(a), list.remove(a), list.indexOf(a)], [true, false, -1]);
  assertEqual([list.addOnce(a), letters(list)], [true, "bca"]);
  list.removeAt(1);
  assertEqual(letters(list), "ba");
  assert(list.getAt(0) == b && list.getAt(0) !== list.getAt(0));
  list.reserve(40);
  assert(list.capacity >= 40);
  list.removeAll(1, 2, 3);
  assertEqual(list.size, 0);
});

test("a bad index changes nothing", function () {
  var list = listOf(a);
  [-1, 2, 1e12].forEach(function (index) {
    list.insertAt(index, b);
    list.removeAt(index);
    assert(list.getAt(index) == null);
  });
  list.reserve(-1);
  assertEqual(letters(list), "a");
  var missing = new MVStatusContainer().getAt(0);
  assertEqual([missing.isError, new MVStatus(missing).isError], [true, true]);
});

test("containers are values", function () {
  var list = listOf(a, b), copy = new MVURLContainer(list);
  assertEqual(copy.equals(list), true);
  copy.add(c);
  assertEqual([letters(list), copy.equals(list)], ["ab", false]);
  list.assign(copy);
  copy.removeAll();
  list.append(list);
  list.assign(list);
  assertEqual(letters(list), "abcabc");
});

test("foreign elements and wrong arguments are refused", function () {
  var list = listOf(a), status = new MVStatus();
  [["add", [status], 47], ["add", [5], 47], ["add", [], 19], ["addOnce", [status], 47],
   ["addOnce", [5], 19], ["insertAt", [0, status], 47], ["insertAt", [0, 5], 19],
   ["insertAt", ["0", a], 19], ["insertAt", [0], 19], ["remove", [5], 47], ["indexOf", [{}], 47],
   ["contains", [null], 47], ["getAt", ["0"], 47], ["getAt", [], 19], ["removeAt", [a], 47],
   ["assign", [a], 47], ["append", [new MVNodeContainer()], 47], ["equals", [[]], 47]
  ].forEach(function (row) {
    assertThrows(row[2], function () { list[row[0]].apply(list, row[1]); }, row[0]);
  });
  assertEqual(letters(list), "a");
  assertThrows(47, function () { new MVAssetContainer().add(new MVFile()); });
});

test("three classes take one another, and the core survives it", function () {
  var statuses = new MVStatusContainer();
  statuses.add(new MVStatus());
  var views = new MVMetadataViewContainer(statuses), data = new MVCustomDataContainer();
  data.append(views);
  assertEqual([views.getAt(0).keyId, data.getAt(0).dataID], ["", ""]);
  assertThrows(47, function () { views.add(new MVStatus()); });
});

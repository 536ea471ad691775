#include "../harness/assert.js"

var probe = new ExternalObject("lib:Probe");
var box = new Box(1, 1.5, 3e9, "a", null);

test("callbacks serve the members", function () {
  assertEqual(box.label, "123:1 3:1.5 3:3000000000 4:a 0:");
  box.label = true;
  assertEqual([box.label, box.other, String(box), box + 1], ["2:1", "asked for other", "box 2:1", 4]);
  assertThrows(53, function () { box.other = 1 });
  assertThrows(41, function () { box.refuse() });
});

test("values cross by their letters and tags", function () {
  assertEqual(box.show_all("x", "2.9", -5, 2, 7, box, [1]), "2:1 123:2 124:0 3:2 4:7 6:Box 4:1");
  assertEqual(box.show_all(null, 3e9, 5e9), "0: 123:2147483647 124:-1");
  assertEqual([box.make(124, -1), box.make(125, "6 * 7"), box.make(99, 1)], [-1, 42, undefined]);
  assert(box.make(6, probe) === probe && box.make(7, probe) === probe);
});

test("the server table reaches back", function () {
  assertEqual(box.evaluate("'from ' + 1"), "from 1");
  assertThrows(8, function () { box.evaluate("throw 1") });
  assertEqual(box.callBack(box, "show_all", 0, 2.5), "2:0 123:2");
  assertThrows(24, function () { box.callBack(box, "nothing") });
  assertEqual(box.inspect(), "Box -28 45 19");
  assertEqual(box.late, "asked for late");

  probe.takeJournal();
  box.copy("new Box('lent')", "label", box);
  assertEqual(box.label, "4:4:lent");
  assertEqual(probe.takeJournal(), "finalize(4:lent) ");
  assertEqual(probe.countOpenBlocks(), 0);
});

test("terminating, even from inside a call, ends the classes and their objects", function () {
  box.evaluate("probe.terminate()");
  assertEqual(typeof Box, "undefined");
  assertThrows(45, function () { box.label });
  assertThrows(24, function () { new ExternalObject("lib:Probe").takeJournal() });
});

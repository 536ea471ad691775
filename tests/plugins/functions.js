#include "../harness/assert.js"

var probe = new ExternalObject("lib:Probe", 1.5, "x");
var probeByItsFile = "lib:Plugins/Probe.framework/Probe.so";

test("objects of one library share it", function () {
  assertEqual(new ExternalObject("lib:Probe.framework", "again").version, 7);
  assertEqual(new ExternalObject(probeByItsFile, "again").version, 7);
  assertEqual(probe.takeJournal(), "initialize(3:1.5 4:x) ");
});

test("arguments arrive by their letters", function () {
  assertEqual(probe.show(true, "x", "12.9", "1.5", probe, 5, -1, null, 2, undefined),
              "2:1 2:1 123:12 3:1.5 6:ExternalObject 4:5 124:-1 4:null 3:2 0:");
  assertEqual(probe.show("é😀", undefined, 1e12, true, 5, undefined, 4294967295),
              "4:é😀 0: 123:2147483647 3:1 6:null 0: 124:-1");
});

test("results come back by their tags", function () {
  assertEqual(probe.make(0, 1), undefined);
  assertEqual(probe.make(2, true), true);
  assertEqual(probe.make(3, 0.25), 0.25);
  assertEqual(probe.make(4, "é"), "é");
  assertEqual(probe.makeInteger(123, -1), -1);
  assertEqual(probe.makeInteger(124, -1), 4294967295);
  assertEqual(probe.make(125, "[1, 2].concat(3)"), [1, 2, 3]);
  assertThrows(8, function () { probe.make(125, "(") });
  assert(probe.makeObject(6, probe) === probe && probe.makeObject(7, probe) === probe);
  assertEqual(probe.countOpenBlocks(), 0);
});

test("only the library's own functions are methods", function () {
  [2, 41, -5].forEach(function (code) { assertThrows(code, function () { probe.answer(code) }) });
  assertThrows(24, function () { probe.missing() });
  assertThrows(24, function () { probe.odd() }, "a name ends at its first underscore");
  assertEqual([probe.system, probe.strcpy, probe["FDFreeMem\0"]], [undefined, undefined, undefined]);
  ["Initialize", "Terminate", "GetVersion", "FreeMem", "MallocMem", "ClientInterface"].forEach(
      function (name) { assertThrows(24, function () { probe["FD" + name] }, name) });
});

test("a terminated library stays ended, for new objects too", function () {
  probe.unload();
  assertEqual(probe.version, 7);
  probe.terminate();
  var later = new ExternalObject("lib:Probe");
  assertEqual([probe.version, later.version], [0, 0]);
  assertThrows(24, function () { probe.show() });
  assertThrows(24, function () { later.takeJournal() });
  assertEqual(new ExternalObject(probeByItsFile).version, 0);
});

test("the search", function () {
  assert(/\/bin\/Plugins\/Probe.framework$/.test(ExternalObject.search("lib:Probe")));
  assertThrows(20, function () { ExternalObject.search() });
  assertThrows(8, function () { ExternalObject.search("Probe") });
  assertThrows(8, function () { new ExternalObject("library") });
  assertThrows(8, function () { new ExternalObject() });
  assertThrows(48, function () { new ExternalObject("lib:Probe.bundle") });
  assertThrows(52, function () { new ExternalObject("lib:/etc/passwd") });

  ExternalObject.searchFolders = "nowhere;;Frameworks";
  assertThrows(48, function () { new ExternalObject("lib:Probe") });
});

#include "../harness/assert.js"

// Scripts reach each of these names already: as a class of the product or of the engine, as a
// global function, or as a global that this very script declares. A plug-in's class takes none of
// them over, and its end leaves them all in place.
var mine = "kept";
var probe = new ExternalObject("lib:Probe", "+MVAttributeList", "+ExternalObject", "+Morvane",
                               "+Math", "+Object", "+print", "+mine", "+Free");

test("a class may not take a name that scripts reach", function () {
  assertEqual(probe.takeJournal().split(") ")[1],
              "MVAttributeList=45 ExternalObject=45 Morvane=45 Math=45 Object=45 print=45 mine=45 " +
              "Free=0 ");
  assertEqual([typeof Box, typeof Free, typeof Morvane.registerMenuHandler],
              ["function", "function", "function"]);
});

test("its end removes only its own classes", function () {
  probe.terminate();
  assertEqual([typeof Box, typeof Free], ["undefined", "undefined"]);
  assertEqual(String(new MVAttributeList()), "[object MVAttributeList]");
  assertEqual([typeof Morvane.registerMenuHandler, Math.max(1, 2), Object.keys({a: 1}), mine],
              ["function", 2, ["a"], "kept"]);
  assertEqual(typeof print, "function");
  assertEqual(new ExternalObject("lib:Probe").version, 0);
});

#include "../harness/assert.js"

// This host links the library, so loading it again as a plug-in must leave the host's classes and
// constants alone, also once the plug-in has ended.
var flags = MVFlagConstants, status = new MVStatus();
ExternalObject.searchFolders = "../lib";
var sdk = new ExternalObject("lib:libmorvane.so");

test("the library loaded into its own host takes nothing away from it", function () {
  assert(sdk.isValid());
  sdk.terminate();
  assertEqual([typeof MVStatus, typeof Morvane.registerMenuHandler, typeof MVFlagConstants],
              ["function", "function", "object"]);
  assertEqual([status.isSuccess, typeof flags.SHARED, new MVStatus().isSuccess],
              [true, "number", true]);
});

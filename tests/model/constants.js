#include "../harness/assert.js"

var global = this;

test("every family has its constants", function () {
  var counts = {
    AttributeType: 7, Aspect: 4, ContactHint: 7, Drop: 3, EditingState: 4, EnsureVersion: 3,
    Node: 13, NodeOperation: 19, Folder: 5, Icon: 53, LocString: 16, LockState: 3, MenuItem: 31,
    PreferenceState: 4, Preflight: 4, Property: 22, SearchOperator: 13, ServerOrigin: 4,
    Severity: 5, StatusCode: 86, StatusItem: 23, Supports: 15, SyncAction: 8, VersionBadge: 6,
    VersionState: 4, CustomData: 5, CacheTag: 11, ProjectCapability: 48, Flag: 72,
    ProjectStructure: 4, MetadataType: 3, NotifyType: 8
  };
  Object.keys(counts).forEach(function (family) {
    var constants = global["MV" + family + "Constants"], numbers = 0;
    for (var name in constants) numbers += typeof constants[name] === "number";
    assertEqual(numbers, counts[family], family);
  });
});

test("the irregular ones", function () {
  var codes = MVStatusCodeConstants, flags = MVFlagConstants;
  assertEqual([codes.MORVANE_20_NEEDED, codes.SERVER_DOES_NOT_KNOW_CALL], [62, 62]);
  assertEqual([codes.ILLEGAL_URL, codes.NON_SPECIFIC], [-6666, -1]);
  assertEqual([flags["IGNORE_CASE "], flags.IGNORE_CASE], [1100, undefined]);
  assertEqual([flags.CLOBBER_WRITEABLE, flags.EXPLORE_EXPIREMENTAL], [17, 1004]);
  assertEqual([MVFolderConstants.WEB_ROOT, MVFolderConstants.WEB_SETTINGS], [1001, 1003]);
  assertEqual(MVPropertyConstants.LAST, 2147483647);
  assertEqual(MVStatusItemConstants.PROEJCT_AVAILABLE, 103);
  assertEqual(MVPreferenceStateConstants.NOT_YET_COMPUTER, 0);
});

test("the runs that skip or jump", function () {
  [["StatusCode", "CLIENT_UPLOAD_CHECKSUM_ERROR", -6631], ["StatusCode", "MULTI_STATUS", 50],
   ["Severity", "MULTI_STATUS", 2], ["Flag", "DOWNLOAD_TO_TEMP", 31],
   ["Flag", "TRY_RECOVER_SERVER", 32], ["Flag", "EXPLORE_VERSION_METADATA", 1128],
   ["AttributeType", "INT32", 1], ["SyncAction", "CLOSE_DOCUMENT", 32], ["Node", "NETHOOD", 199],
   ["Icon", "PROJECT_TN2_COMPATIBLE", 74], ["ProjectCapability", "ADD_ASSET_METADATA", 30],
   ["ProjectCapability", "INTERNAL_BUFFER_SIZE", 50], ["Supports", "DIRECT_EDITING", 1000],
   ["LocString", "COMMON_PUNCTUATION_OPEN_NAME", 50], ["StatusItem", "SERVER_UNAVAILABLE", 204]
  ].forEach(function (row) {
    assertEqual(global["MV" + row[0] + "Constants"][row[1]], row[2], row[1]);
  });

  [["StatusCode", 24], ["Flag", 16], ["AttributeType", 0], ["Icon", 3], ["StatusItem", 1]]
      .forEach(function (row) {
    var constants = global["MV" + row[0] + "Constants"];
    for (var name in constants) assert(constants[name] !== row[1], name + " answers " + row[1]);
  });
});

test("each read is a new, read-only object", function () {
  assert(MVFlagConstants !== MVFlagConstants);
  assertThrows(46, function () { MVFlagConstants.LOCAL = 7; });
});

test("a family is no function", function () {
  assertEqual(typeof MVFlagConstants, "object");
  [["a variable", function () { MVFlagConstants(); }],
   ["a parenthesised variable", function () { (MVFlagConstants)(); }],
   ["with arguments", function () { MVStatusCodeConstants(1, "two"); }],
   ["a property of the global object", function () { global.MVFlagConstants(); }],
   ["an index of it", function () { global["MVFlagConstants"](); }],
   ["this", function () { this.MVFlagConstants(); }],
   ["globalThis", function () { globalThis.MVFlagConstants(1); }],
   ["with the global object", function () { with (global) MVFlagConstants(); }],
   ["with another object", function () { with ({}) MVFlagConstants(); }],
   ["eval", function () { eval("this.MVFlagConstants()"); }]
  ].forEach(function (row) {
    assertThrows(24, row[1], row[0]);
  });
  assertEqual([print(), global.print(), global["print"]()], [undefined, undefined, undefined]);

  // What scripts call that no component serves stays the language's matter.
  var plain = 5;
  global.plainGlobal = 5;
  [["a local", function () { plain(); }],
   ["a script's global", function () { global.plainGlobal(); }],
   ["an unknown global", function () { global.noSuchName(); }],
   ["another object's member", function () { ({MVFlagConstants: 1}).MVFlagConstants(); }],
   ["with that object", function () { with ({MVFlagConstants: 1}) MVFlagConstants(); }]
  ].forEach(function (row) {
    assert(assertThrows(undefined, row[1], row[0]) instanceof TypeError, row[0]);
  });
});

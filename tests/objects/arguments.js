// The order of the checks: count, then types from left to right, then the handle.
#include "support/fixture.js"

var empty = new MVProject(), list = new MVAssetContainer(), metadata = new MVAttributeList();

function createFileArguments(xmpSize) {
  return [root, "name", "", "", "", 0, "abc", xmpSize, metadata, []];
}

[
  [empty, "download", [list], 19],
  [empty, "download", [list, 0], 47],
  [empty, "download", [new MVFileContainer(), []], 47],
  [empty, "download", [list, []], -29],
  [empty, "upload", [list, []], 19],
  [empty, "upload", [list, "", 5, []], 47],
  [empty, "upload", [list, "", metadata, []], -29],
  [empty, "moveAssets", [list, list, 1, root, []], 47],
  [empty, "moveAssets", [list, list, root, []], 19],
  [empty, "getSpecialFolder", [[]], 19],
  [empty, "rollForward", [new MVVersion(), ""], 19],
  [empty, "ensureVersion", [new MVFile(), 0, [], 0], 47],
  [empty, "removeWorkingStore", [1, 2, 3], -29],
  [project, "getRootAsset", [new Array(4e9)], 47],
  [project, "createFile", createFileArguments(4), 47],
  [project, "createFile", createFileArguments(-1), -29],
  [project, "setXMP", [new MVFile(), "abc", 4, []], 47],
  [project, "setXMP", [new MVFile(), "abc", -1, []], -29],
  [MVSession, "getSpecialNode", [], 47],
  [MVSession, "getSpecialNodeURL", [], 19],
  [MVSession, "getLocalizedString", ["3"], 47],
  [MVSession, "getKnownProject", [5], 47],
  [MVSession, "getKnownProject", [project], 47],
  [MVSession, "updateFavoritesForRename", [project.projectURL, 5], 47],
  [MVSession, "pushNotifyCallback", [], 19],
  [MVSession, "pushNotifyCallback", [function () {}, "data"], 47],
  [new MVLockInfo(), "getUser", [], 19],
  [new MVLockInfo(), "getUser", ["tested last"], -29],
  [new MVNode(), "getPropertyString", [new MVNode(), 0, 0], 19],
  [new MVFile(), "isEditing", [1, 0, 1], 47],
].forEach(function (row, index) {
  assertThrows(row[3], function () { row[0][row[1]].apply(row[0], row[2]); }, row[1] + " in row " + index);
});

assertEqual(check(project.exploreChildren(root, [])).assetList.size, 0);

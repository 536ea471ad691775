// Members that only ask: one call of each, and the whole shape of its answer.
#include "support/fixture.js"

var Property = MVPropertyConstants, Operation = MVNodeOperationConstants;
var page = addFile("page"), other = addFile("other"), pageNode = node(page);
var address = "morvane://localhost/Art/page", path = asset(page).url.replicaPathNoPrefix;
var nothingOpen = {isSuccess: false, appCodeList: [], appNameList: []};
check(project.setAssetMetadata(asset(page), attributes({author: "ann"}), []));

// A status becomes its code, a URL its text, a container its size, another object its `isValid`.
function summary(value) {
  return JSON.stringify(value, function (key, part) {
    if (part instanceof MVStatus) return part.statusCode;
    if (part instanceof MVURL && part.isValid) return part.urlString;
    if (!/^\[object MV\w+\]$/.test(part) || Array.isArray(part)) return part;
    return "getAt" in part ? part.size : part.isValid;
  });
}

function assertAnswers(object, rows) {
  rows.forEach(function (row) {
    assertEqual(summary(object[row[0]].apply(object, row[1])), JSON.stringify(row[2]), row[0]);
  });
}

function read(object, properties) {
  return properties.map(function (name) { return object[name]; });
}

assertAnswers(MVSession, [
  ["getURL", [address], address],
  ["getURL", ["no scheme"], false],
  ["getKnownURL", [path], address],
  ["getKnownURL", ["morvane://localhost/Unknown/page"], null],
  ["getKnownURLForReplica", [path], address],
  ["getKnownURLForReplica", ["/"], null],
  ["getSpecialNodeURL", [MVNodeConstants.WORKSPACES], MVSession.getSpecialNode(MVNodeConstants.WORKSPACES).url.urlString],
  ["getSpecialNodeURL", [MVNodeConstants.DESKTOP], null],
  ["getProxy", [], {status: Status.SUCCESS, urlProxy: false}],
  ["updateFavoritesForRename", [project.projectURL, project], false],
  ["exploreEditingOrLinked", [user], []],
  ["isEditing", [path, true, true, false], nothingOpen],
  ["getEditingText", [path], ""],
  ["getLocalizedString", [MVLocStringConstants.VERSION], "Version"],
  ["getMenuItemText", [MVMenuItemConstants.SYNCHRONIZE], "Synchronize"],
  ["getStatusItemText", [MVStatusItemConstants.CONFLICT], "Conflicting changes"],
  ["getApplicationName", [true], "Orvex Morvane"],
  ["getApplicationName", [false], "Morvane"],
]);

assertAnswers(server, [
  ["supportsFunctionality", [MVSupportsConstants.TRASH_CAN], true],
  ["supportsFunctionality", [MVSupportsConstants.AUTHORIZATION], false],
  ["verifyConnection", [[]], Status.SUCCESS],
  ["removeCredentials", [[]], Status.SUCCESS],
]);

assertAnswers(project, [
  ["hasCapability", [MVProjectCapabilityConstants.CHECK_IN], true],
  ["hasCapability", [MVProjectCapabilityConstants.PARTIAL_UPLOAD], false],
  ["getURL", ["page"], address],
  ["refreshAsset", [asset(page), []], Status.SUCCESS],
  ["refreshAsset", [new MVAsset(), []], Status.BAD_PARAMETER_PASSED],
  ["refreshAssets", [assets(page, other), []], Status.SUCCESS],
  ["exploreUsers", [[]], {status: Status.SUCCESS, userList: 1}],
  ["getAuthKey", [[]], {status: Status.FUNCTIONALITY_NOT_SUPPORTED, authKey: ""}],
  ["explorePreviewData", [asset(page), 16, 16], Status.FUNCTIONALITY_NOT_SUPPORTED],
  ["verifyConnection", [[]], Status.SUCCESS],
  ["getProjectDetails", ["ignored"], Status.SUCCESS],
  ["removeCredentials", [[]], Status.SUCCESS],
  ["preflightSetXMP", [files(page, other), []], {status: Status.SUCCESS, serverList: 2, localList: 0, failureList: 0}],
  ["exploreMetadataView", [assets(page), "test"], Status.SUCCESS],
]);

assertAnswers(pageNode, [
  ["resolveAlias", [[]], {status: Status.SUCCESS, target: true}],
  ["getPropertyIcon", [Property.STATUS], {isSuccess: true, icon: MVIconConstants.STATUS_READY}],
  ["getPropertyIconData", [Property.NAME, 16], {isSuccess: false, iconData: false}],
  ["hasRefreshedCache", [MVCacheTagConstants.BASIC], {isSuccess: true, hasRefreshed: true}],
  ["exploreBrowsedPathURLs", ["ignored"], {isSuccess: true, crumbList: 4}],
  ["multiSupportsOperation", [Operation.DELETE, node(root), nodes(page, other)], {isSuccess: true, command: "Delete"}],
  ["multiSupportsOperation", [Operation.RENAME, node(root), nodes(page, other)], {isSuccess: false, command: ""}],
]);

assertAnswers(page, [["isLinked", [true], {isSuccess: false, productIDList: [], appNameList: []}]]);

var row = asset(page).getMetadataView("test").metadataViewList.getAt(0);
assertEqual(read(row, ["keyId", "keyValue", "value", "position", "path"]),
            ["author", "author", "ann", 0, "test/author"]);

var bySize = MVNode.getInterface(project).getCustomData(MVCustomDataConstants.SORT_CRITERIA).getAt(1);
assertEqual(read(MVSortCriteria.getInterface(bySize), ["type", "displayName", "key"]), ["number", "Size", "size"]);

assertEqual(read(project.getAssetForID("none", []).status, ["severity", "statusGenerator", "generatorCode", "moreStatusInfo"]),
            [MVSeverityConstants.ERROR, "Morvane local core", 0, ""]);

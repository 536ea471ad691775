// The project "Art", mounted at the folder named after the user, and short ways to work with it.
#include "../../harness/assert.js"
#include "../../../examples/helpers.js"

var Flag = MVFlagConstants, Status = MVStatusCodeConstants;
var server = MVSession.exploreServers([]).serverList.getAt(0);
var project = server.findProjectForName("Art") || check(server.createProject("Art", "", [])).newProject;
var user = check(project.getLoginName([])).loginName;
if (!project.isMounted) check(MVSession.mountProjectAt(project, user));
var root = MVFolder.getInterface(check(project.getRootAsset([])).rootAsset);

function assertFails(code, result, label) {
  var status = result.status || result;
  assertEqual([status.isError, status.statusCode], [true, code], label || status.statusText);
}

function asset(item) {
  if (typeof item !== "string") return MVAsset.getInterface(item);
  return check(project.getAssetForURL(new MVURL("morvane://localhost/Art/" + item), [])).asset;
}

function file(item) { return MVFile.getInterface(asset(item)); }
function folder(item) { return MVFolder.getInterface(asset(item)); }
function node(item) { return MVNode.getInterface(asset(item)); }

// Makes a function that puts its arguments, paths or objects, into a container.
function lister(Container, element) {
  return function () {
    var list = new Container();
    for (var i = 0; i < arguments.length; ++i) list.add(element(arguments[i]));
    return list;
  };
}

var assets = lister(MVAssetContainer, asset);
var files = lister(MVFileContainer, file);
var nodes = lister(MVNodeContainer, node);

function nameOf(item) {
  return MVNode.getInterface(item).getPropertyString(MVPropertyConstants.NAME).string;
}

function names(container) { return toArray(container).map(nameOf); }

function addFolder(name, parent) {
  return check(project.createFolder(parent || root, name, [])).newFolder;
}

function addFile(name, parent) {
  return check(project.createFile(parent || root, name, "Added", "", "text/plain", 0, "", 0,
                                  new MVAttributeList(), [])).newFile;
}

function versionsOf(item) {
  return toArray(check(project.exploreVersions(file(item), [])).versionList);
}

// A list of texts in the namespace "test".
function attributes(values) {
  var list = new MVAttributeList();
  for (var name in values) list.setStringValue("test", name, values[name]);
  return list;
}

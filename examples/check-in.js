// ./run examples/check-in.js FOLDER COMMENT
//
// Checks in the files of FOLDER that are new or edited. A folder that belongs to no project becomes
// one first.
#include "helpers.js"

function createProjectAt(folder) {
  var server = check(MVSession.exploreServers([])).serverList.getAt(0);
  var folderName = MVSession.getURLForFilePath(folder).fileName, name = folderName;
  for (var n = 2; server.findProjectForName(name) !== null; ++n) name = folderName + " " + n;

  var project = check(server.createProject(name, "", [])).newProject;
  var mounted = MVSession.mountProjectAt(project, folder);
  if (mounted.isError) server.deleteProject(project, []);
  check(mounted);
  print("Created project ", name);
  return project;
}

function isChanged(file) {
  var badges = MVVersionBadgeConstants;
  return [badges.NEW, badges.LOCAL_NEWER, badges.CONFLICT].indexOf(file.versionBadge) >= 0;
}

function checkIn(folder, comment) {
  var project = MVSession.findProjectForReplicaPath(folder) || createProjectAt(folder);
  var top = check(MVSession.getKnownProjectAsset(MVSession.getURLForFilePath(folder), [])).asset;
  var found = check(project.expandFileList(toAssetList([top]), [MVFlagConstants.ALL_LEVELS]));
  var changed = toArray(found.fileList).filter(isChanged);
  if (changed.length === 0) return print("Nothing to check in");

  // One file that fails does not hold up the others.
  var status = project.checkIn(toAssetList(changed), comment, []);
  changed.forEach(function (file) {
    if (status.getStatusForObject(file).isError) return;
    print("Checked in ", pathOf(file), " as version ", file.versionNumberServer);
  });
  check(status);
}

if (args.length !== 2) throw new Error("Usage: check-in.js FOLDER COMMENT");
if (!new MVFileSpec(args[0]).isDirectory) throw new Error(args[0] + " is not a folder");
checkIn(args[0], args[1]);

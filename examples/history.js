// ./run examples/history.js FILE [VERSION]
//
// Lists the versions of a checked-in file. With VERSION, brings that one back as a new version.
#include "helpers.js"

function list(versions) {
  versions.forEach(function (version) {
    var time = MVAsset.getInterface(version).creationDateServer.ISO8601;
    print([version.version, time, version.userName, version.comment].join("\t"));
  });
}

function bringBack(project, file, versions, number) {
  var wanted = versions.filter(function (version) { return version.version === Number(number); });
  if (wanted.length === 0) throw new Error(pathOf(file) + " has no version " + number);
  check(project.rollForward(wanted[0], "Back to version " + number, []));
  print("Brought back version ", number, " as version ", file.versionNumberServer);
}

if (args.length < 1 || args.length > 2) throw new Error("Usage: history.js FILE [VERSION]");

var known = check(MVSession.getKnownProjectFile(MVSession.getURLForFilePath(args[0]), []));
if (!MVAsset.getInterface(known.file).existsServer) throw new Error(args[0] + " was never checked in");

var versions = toArray(check(known.project.exploreVersions(known.file, [])).versionList);
if (args.length === 1) {
  list(versions);
} else {
  bringBack(known.project, known.file, versions, args[1]);
}

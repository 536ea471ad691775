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

function findVersion(known, number) {
  var found = known.versions.filter(function (version) { return version.version === Number(number); });
  if (found.length === 0) throw new Error(pathOf(known.file) + " has no version " + number);
  return found[0];
}

if (args.length < 1 || args.length > 2) throw new Error("Usage: history.js FILE [VERSION]");

var known = findVersionedFile(args[0]);
if (args.length === 1) {
  list(known.versions);
} else {
  bringBack(known, findVersion(known, args[1]));
}

// What the examples share.

// The core reports failures in a status and never throws. This turns one into an exception.
// `result` is a status, or an object with one under "status".
function check(result) {
  var status = result.status || result;
  if (!status.isError) return result;
  var texts = toArray(status.multiStatus).filter(function (item) { return item.isError; })
                                         .map(function (item) { return item.statusText; });
  throw new Error(texts.join("; ") || status.statusText);
}

function toArray(container) {
  var elements = [];
  for (var i = 0; i < container.size; ++i) elements.push(container.getAt(i));
  return elements;
}

// Files and folders are cast first: to a script they are not assets.
function toAssetList(items) {
  var list = new MVAssetContainer();
  items.forEach(function (item) { list.add(MVAsset.getInterface(item)); });
  return list;
}

function pathOf(item) {
  return MVAsset.getInterface(item).url.replicaPathNoPrefix;
}

// Answers the file at `path` with its project and its versions, oldest first.
function findVersionedFile(path) {
  var known = check(MVSession.getKnownProjectFile(MVSession.getURLForFilePath(path), []));
  if (!MVAsset.getInterface(known.file).existsServer) throw new Error(path + " was never checked in");
  var versions = toArray(check(known.project.exploreVersions(known.file, [])).versionList);
  return {project: known.project, file: known.file, versions: versions};
}

// Makes an old version of such a file its newest.
function bringBack(known, version) {
  check(known.project.rollForward(version, "Back to version " + version.version, []));
  print("Brought back version ", version.version, " as version ", known.file.versionNumberServer);
}

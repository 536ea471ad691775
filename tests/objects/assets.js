#include "support/fixture.js"

test("an asset is found by id, URL and working path", function () {
  var made = addFile("a.txt", addFolder("docs")), found = asset(made);
  assertEqual([found.isFile, found.isFolder, found.isVersion], [true, false, false]);
  assertEqual([MVFolder.getInterface(found), found.project == project], [null, true]);
  assertThrows(47, function () { new MVAsset(made); });
  assert(check(project.getAssetForID(found.assetIDServer, [])).asset == found);

  var path = found.url.replicaPathNoPrefix;
  assert(/^\/.*\/docs\/a\.txt$/.test(path), path);
  assertEqual([found.url.replicaPathPrefix, found.url.filePathPrefix], ["file://" + path, null]);
  var url = MVSession.getURLForFileSpec(new MVFileSpec(path));
  assert(check(MVSession.getKnownProjectFile(url, [])).file == made);
  assert(check(MVSession.getKnownProjectFolder(url.parentURL, [])).folder == folder("docs/"));
  assert(check(MVSession.getKnownProject(url)).MVProject == project);
  assert(check(MVSession.getKnownProject(found.url.urlString)).MVProject == project);

  var missing = project.getAssetForID("none", []);
  assertFails(Status.NO_SUCH_RESOURCE, missing);
  assertEqual(missing.asset.isValid, false);
  assertFails(Status.ILLEGAL_URL, project.getAssetForURL(new MVURL("http://example.org/a.txt"), []));
});

test("the two sides of an asset", function () {
  var gone = asset(addFile("server only"));
  check(project.removeReplicas(assets(gone), []));
  assertEqual([gone.existsServer, gone.existsLocal], [true, false]);
  [project.assetExists(gone.url), project.assetExistsByID(gone.assetIDServer)].forEach(function (exists) {
    assertEqual([exists.existsOnServer, exists.existsLocally], [true, false]);
  });
  assertEqual(names(check(project.preflight(MVPreflightConstants.SYNC, assets(gone), [])).affected),
              ["server only"]);
});

test("folders", function () {
  var plain = addFolder("plain"), umbrella = MVFolderConstants.UMBRELLA;
  assertEqual([root.isUmbrellaFolder, root.isSpecialFolder(umbrella), plain.isUmbrellaFolder], [true, true, false]);
  assert(check(project.getSpecialFolder(umbrella, [])).folder == root);
  assertEqual(check(project.isSpecialFolder(umbrella, plain, [])).result, false);
  assertEqual([asset(plain).assetIDLocal, asset(plain).assetIDServer !== ""], ["", true]);
  check(plain.ensureReplicaPath());
});

test("copies start at version 1, and exceptions stay behind", function () {
  var from = addFolder("from"), to = addFolder("to");
  var one = addFile("one", from), two = addFile("two", from);
  check(project.rollForward(versionsOf(one)[0], "Again", []));

  var copy = check(project.copyAssets(assets(one), to, [])).copiedAssetList.getAt(0);
  var twin = check(project.duplicateAsset(asset(one), "twin", [])).duplicateAsset;
  assertEqual([one.versionNumberServer, file(copy).versionNumberServer, file(twin).versionNumberServer], [2, 1, 1]);

  check(project.moveAssets(assets(from), assets(two), false, to, []));
  assertEqual(asset(one).url.fullPath, "/Art/to/from/one");
  assertEqual(asset(two).url.fullPath, "/Art/from/two");
  check(project.renameAsset(asset("to/from/"), assets(one), true, "only", []));
  assertEqual(names(check(project.exploreChildren(folder("to/only/"), [])).assetList), ["one"]);
});

test("three ways to let go of a lock", function () {
  var held = addFile("held");
  ["unlock", "cancelCheckOut", "releaseAnyLock"].forEach(function (release) {
    assertEqual(check(project.lock(assets(held), 0, [])).hasDuration, 0);
    assertEqual(held.lockState, MVLockStateConstants.LOCAL_LOCK);
    check(project[release](assets(held), []));
    assertEqual(held.lockState, MVLockStateConstants.NO_LOCK, release);
  });
});

test("a version becomes an alternate of its file", function () {
  var original = addFile("original");
  var alternate = check(project.makeAlternateFromVersion(versionsOf(original)[0], "variant")).newAlternate;
  assertEqual([nameOf(alternate), original.alternatesCount], ["variant", 2]);
  check(project.removeAlternates(files(alternate)));
  assertEqual(original.alternatesCount, 0);
});

test("hostile names are refused", function () {
  var victim = asset(addFile("victim"));
  ["", ".", "..", "../out", "a/b", "cut\0off"].forEach(function (name) {
    assertFails(Status.BAD_PARAMETER_PASSED, project.createFolder(root, name, []), name);
    assertFails(Status.BAD_PARAMETER_PASSED, project.renameAsset(victim, name, []), name);
    assertFails(Status.BAD_PARAMETER_PASSED, node(victim).rename(name, []), name);
    assertFails(Status.BAD_PARAMETER_PASSED, server.createProject(name, "", []), name);
  });
});

test("a project changes only its own items", function () {
  var other = check(server.createProject("Other", "", [])).newProject, ours = addFile("ours");
  check(MVSession.mountProjectAt(other, "other"));
  var theirRoot = MVFolder.getInterface(other.getRootAsset([]).rootAsset);
  var theirs = check(other.copyAssets(assets(ours), theirRoot, [])).copiedAssetList;

  check(project.rollForward(versionsOf(ours)[0], "Again", []));
  var history = check(project.exploreVersions(ours, [])).versionList, first = history.getAt(0);
  history.removeAt(1);
  var collections = project.getSpecialNode(MVNodeConstants.PROJECT_COLLECTIONS);
  var best = check(project.createCollection(collections, "Best", nodes(ours), [])).newCollection;
  var one = asset(ours), list = assets(ours), data = attributes({a: "1"});
  [
    ["download", list, []], ["upload", list, "", []], ["checkIn", list, "", []],
    ["checkOut", list, 0, []], ["cancelCheckOut", list, []], ["markInUse", files(ours), []],
    ["revert", files(ours), []], ["lock", list, 0, []], ["unlock", list, []],
    ["releaseAnyLock", list, []], ["createFolder", root, "new", []],
    ["createFile", root, "new", "", "", "", 0, "", 0, data, []],
    ["copyAssets", theirs, root, []], ["duplicateAsset", one, "new", []],
    ["moveAssets", list, theirRoot, []], ["moveAssets", theirs, root, []],
    ["renameAsset", one, "new", []], ["deleteAssets", list, []], ["unDeleteAssets", list, []],
    ["removeReplicas", list, []], ["ensureVersion", ours, []], ["rollForward", first, "", []],
    ["deleteVersions", history, []], ["deleteVersionHistory", files(ours), []],
    ["setThumbnail", one, new MVImage(1, 1, "image/png", "x", 1), []],
    ["makeAlternates", files(ours, addFile("ours too"))], ["makeAlternateFromVersion", first, "new"],
    ["removeAlternates", files(ours)], ["setPreferredAlternate", ours],
    ["createCollection", collections, "New", nodes(), []], ["addMembers", best, nodes(), []],
    ["removeMembers", best, nodes(ours), []], ["setXMP", ours, "x", 1, []],
    ["setAssetMetadata", one, data, []], ["addAssetMetadata", one, data, []],
    ["removeAssetMetadata", one, data, []],
  ].forEach(function (row) {
    assertFails(Status.BAD_PARAMETER_PASSED, other[row[0]].apply(other, row.slice(1)), row[0]);
  });
  assertFails(Status.BAD_PARAMETER_PASSED, MVNode.getInterface(other).move(nodes(ours), []));
});

// The session, servers and projects.
#include "support/fixture.js"

test("a project's life", function () {
  var made = check(server.createProject("Site", "About us", [Flag.SHARED])).newProject;
  assertEqual([made.name, made.userInfo, made.isShared, made.isMounted, made.server == server],
              ["Site", "About us", true, false, true]);
  assertFails(Status.COLLECTION_ALREADY_EXISTS, server.createProject("Site", "", []));

  check(server.unShareProject(made, []));
  check(server.renameProject(made, "Shop", []));
  assertEqual([made.isShared, server.findProjectForName("Site")], [false, null]);
  assert(server.findProjectForID(made.projectID) == made);
  assert(MVSession.findProjectForURL(made.projectURL) == made);

  check(server.copyProject(made, "Archive", []));
  check(server.deleteProject(made, []));
  assertEqual(names(check(server.exploreProjects([])).projectList).sort(), ["Archive", "Art"]);
  assertFails(Status.PROJECT_DELETED, made.getRootAsset([]));
  assertEqual(MVSession.findProjectForProjectID(made.projectID), null);
});

test("a project or server drops what it does not write", function () {
  var made = check(server.createProject("Notes", "Kept", [])).newProject;
  var before = [made.name, made.isShared, made.projectURL.urlString, server.name, server.guid];
  made.name = "x";
  made.isShared = true;
  made.projectURL = new MVURL("morvane://localhost/Other/");
  made.getURL = 5;
  made.ownData = 1;
  server.name = "y";
  server.guid = "z";
  server.exploreProjects = null;
  assertEqual([made.name, made.isShared, made.projectURL.urlString, server.name, server.guid], before);
  assertEqual([typeof made.getURL, made.ownData, typeof server.exploreProjects],
              ["function", undefined, "function"]);
  assertEqual(names(check(server.exploreProjects([])).projectList).indexOf("x"), -1);

  var empty = new MVProject(), none = new MVServer();
  empty.userInfo = "u";
  empty.isShared = true;
  none.localNickname = "n";
  none.name = "n";
  assertEqual([empty.isValid, none.isValid, made.userInfo], [false, false, "Kept"]);

  // The core would keep the text only up to its NUL.
  assertThrows(47, function () { made.userInfo = "Cut\0short"; });
  assertThrows(47, function () { server.localNickname = "Cut\0short"; });
  assertEqual([made.userInfo, server.localNickname.indexOf("Cut")], ["Kept", -1]);
});

test("mounts", function () {
  var made = check(server.createProject("Maps", "", [])).newProject;
  check(MVSession.setMountRootPath("mounts"));
  var top = check(MVSession.getMountRootPath()).path;
  var predicted = check(MVSession.mountProjectInfo("Maps")).path;
  assertEqual(predicted, top + "/Maps");

  check(MVSession.mountProject(made));
  assert(MVSession.findProjectForReplicaSpec(new MVFileSpec(predicted + "/inside")) == made);
  assertEqual([MVSession.isWorkAreaRoot(predicted), MVSession.exploreWorkAreaRoots(top)], [true, [predicted]]);
  assertEqual(check(MVSession.exploreMountedProjects([])).projectList.size, 2);
  assertFails(Status.MOUNT_POINTS_DIFFER, MVSession.mountProjectIn(made, "elsewhere"));

  check(MVSession.unmountProject(made, []));
  assertEqual([MVSession.isProjectMounted(made), MVSession.findProjectForReplicaPath(predicted)], [false, null]);
  var madeRoot = check(made.getRootAsset([])).rootAsset;
  assertFails(Status.NO_MOUNT_POINT, made.download(toAssetList([madeRoot]), []));
  assertFails(Status.NO_MOUNT_POINT, MVSession.unmountProject(made, []));
});

test("a remote server is remembered but offline", function () {
  var address = "morvane://example.org/";
  assertFails(Status.NETWORK_FAILURE, MVSession.connectServer(address, "", []));
  assertEqual(MVSession.findServer(address, ""), null);

  var remote = MVSession.declareServer(address, "");
  check(MVSession.visitServer(remote));
  assertEqual([remote.isLocal, remote.online, remote.isVisited, remote.origin],
              [false, false, true, MVServerOriginConstants.DECLARED]);
  assertEqual(check(MVSession.exploreServers([Flag.DECLARED_SERVERS])).serverList.size, 2);
  assertFails(Status.NETWORK_FAILURE, remote.exploreProjects([]));
  assertFails(Status.NETWORK_FAILURE, remote.verifyConnection([]));
  check(MVSession.unvisitServer(remote));
  assertEqual(remote.isVisited, false);
});

test("switches and preferences are remembered", function () {
  var State = MVPreferenceStateConstants;
  assertEqual([MVSession.requestUserPreferencSetting(false), MVSession.preferenceState],
              [State.ENABLED_OFF, State.ENABLED_OFF]);
  assertEqual([MVSession.requestEnablementException("id", "App", new MVFileSpec(), true), MVSession.preferenceState],
              [State.ENABLED_ON, State.ENABLED_ON]);
  assertEqual([MVSession.suppressUIIsEnabled, MVSession.suppressUI(true), MVSession.suppressUIIsEnabled],
              [false, undefined, true]);
  assertEqual([MVSession.isSettingAvailable("view", "zoom"), MVSession.setSettingsValue("view", "zoom", "2"),
               MVSession.isSettingAvailable("view", "zoom")], [false, true, true]);
});

test("what one machine cannot do fails honestly", function () {
  assertFails(Status.FUNCTIONALITY_NOT_SUPPORTED, project.getLoginPassword([]));
  assertFails(Status.FUNCTIONALITY_NOT_SUPPORTED, MVSession.setProxy(project.projectURL));
  assertFails(Status.SERVER_DOES_NOT_KNOW_CALL, project.genericCall("ns", "m", new MVAttributeList(), []));
  assertEqual(JSON.stringify(MVSession.isLinked("a", true)), '{"isSuccess":false,"appCodeList":[],"appNameList":[]}');
  assertEqual(Object.keys(addFile("a").isEditing(true, false, true)), ["isSuccess", "productList", "appNameList"]);
  assertEqual(MVSession.exploreOpenFiles("ignored"), []);
  assertEqual(MVSession.updateFavoritesForRename(project.projectURL, "name"), false);
  assertEqual(MVSession.getSpecialNode(MVNodeConstants.DESKTOP), null);
});

test("every property of every working object answers", function () {
  var locked = addFile("locked");
  check(project.lock(assets(locked), 0, []));
  [MVSession, server, project, root, locked, asset(locked), node(locked), locked.lockInfo,
   versionsOf(locked)[0], project.getCurrentUser([]).currentUser].forEach(function (object) {
    assertEqual(object.isValid, true);
    for (var name in object) assert(object[name] !== undefined, object + name);
  });
});

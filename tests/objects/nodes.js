#include "support/fixture.js"

var Operation = MVNodeOperationConstants;

function child(parent, name) {
  var children = check(parent.exploreNodes([])).nodeList;
  return children.getAt(name ? names(children).indexOf(name) : 0);
}

test("a walk from the workspaces reaches a version", function () {
  var page = addFile("page", addFolder("docs"));
  var workspaces = MVSession.getSpecialNode(MVNodeConstants.WORKSPACES);
  var reached = [null, "Art", "docs", "page", null].reduce(child, workspaces);
  assertEqual([MVVersion.getInterface(reached).version, reached.url.query], [1, "version=1"]);
  assert(reached.project == project && reached.server == server);
  assertEqual([workspaces.project, workspaces.localURL], [null, null]);

  assertEqual(MVSession.getKnownNode(asset(page).url).id, node(page).id);
  assertEqual(node(page).getPropertyString(node("docs/"), MVPropertyConstants.NAME).string, "page");
  assertEqual(node(page).getPropertyDate(MVPropertyConstants.MODIFIED).date.ISO8601,
              asset(page).modificationDateServer.ISO8601);
  var crumbs = node(page).exploreCanonicalPathURLs().crumbList;
  assertEqual(crumbs.getAt(crumbs.size - 1).fileName, "page");
});

test("nodes are renamed, moved and copied", function () {
  var box = node(addFolder("box")), item = node(addFile("item"));
  assertEqual(item.supportsOperation(Operation.RENAME, node(root)).isSuccess, true);
  assertEqual(nameOf(check(item.rename("thing", [])).resultNode), "thing");

  assertEqual([box.canDrop(nodes(item), []), box.canDrop(nodes(box), [])],
              [MVDropConstants.MOVE, MVDropConstants.CANCEL]);
  assertEqual(names(check(box.move(nodes(item), [])).resultList), ["thing"]);
  check(node(root).copy(nodes(item), []));
  assertEqual(names(check(box.preflightTargetConflicts(nodes("thing"), [])).conflictList), ["thing"]);
  assert(box.comparePropertyValue(MVPropertyConstants.NAME, item, []) < 0);
});

test("custom data leads to the sort criteria", function () {
  var top = MVNode.getInterface(project), type = MVCustomDataConstants.SORT_CRITERIA;
  check(top.exploreCustomData([type], 1));
  assertEqual(top.hasCustomData(type), true);
  assertEqual(toArray(top.getCustomData(type)).map(function (data) {
    return MVSortCriteria.getInterface(data).key;
  }), ["name", "size", "modified"]);

  [[[0, 1, 2, 3, 0], 1], [[0], 2], [[0], -1]].forEach(function (bad) {
    assertThrows(47, function () { top.exploreCustomData(bad[0], bad[1]); });
    assertThrows(-29, function () { new MVNode().exploreCustomData(bad[0], bad[1]); });
  });
});

test("a collection takes what is dropped on it, and keeps its name apart from its siblings", function () {
  var kept = addFile("kept"), place = project.getSpecialNode(MVNodeConstants.PROJECT_COLLECTIONS);
  function collection(name) {
    return MVNode.getInterface(check(project.createCollection(place, name, nodes(), [])).newCollection);
  }
  var box = collection("Box"), other = collection("Other");
  assertEqual(names(check(box.move(nodes(kept), [])).resultList), ["kept"]);
  check(box.copy(nodes(kept), []));
  assertEqual(names(check(box.exploreNodes([])).nodeList), ["kept"]);
  assert(names(check(node(root).exploreNodes([])).nodeList).indexOf("kept") >= 0, "a member stays put");

  assertFails(Status.COLLECTION_ALREADY_EXISTS, other.rename("Box", []));
  assertEqual(nameOf(check(box.rename("Crate", [])).resultNode), "Crate");
  assertEqual(names(check(place.exploreNodes([])).nodeList).sort(), ["Crate", "Other"]);
});

test("a project lists its users and its files with alternates", function () {
  check(project.makeAlternates(files(addFile("first"), addFile("second"))));
  [[MVNodeConstants.PROJECT_ALTERNATES, ["first", "second"]], [MVNodeConstants.PROJECT_USERS, [user]]]
      .forEach(function (row) {
        assertEqual(names(check(project.getSpecialNode(row[0]).exploreNodes([])).nodeList), row[1]);
      });
});

// Every kind of object of the core: a copy made with `new` and a cast both reach the same object,
// and `==` tells whether two do.
#include "support/fixture.js"

var page = addFile("page");
check(project.setAssetMetadata(asset(page), attributes({author: "ann"}), []));
check(project.lock(assets(page), 0, []));
var conditions = new MVSearchPropertyContainer();
conditions.add(new MVSearchProperty("name", "EQUALS", "page"));
var sortings = MVNode.getInterface(project).getCustomData(MVCustomDataConstants.SORT_CRITERIA);
var search = project.getSearchNode(assets(root), conditions, true, false, 10, "name", true, []);

// Each class with one of its objects and what shows, for a class without "==", that two of them
// are one.
test("copies and casts are the same object", function () {
  [
    [MVServer, server],
    [MVProject, project],
    [MVAsset, asset(page)],
    [MVFolder, root],
    [MVFile, page],
    [MVURL, asset(page).url],
    [MVSearchProperty, conditions.getAt(0)],
    [MVMetadataView, asset(page).getMetadataView("test").metadataViewList.getAt(0)],
    [MVCustomData, sortings.getAt(0)],
    [MVSortCriteria, MVSortCriteria.getInterface(sortings.getAt(1))],
    [MVSearchNode, search],
    [MVNode, node(page), "id"],
    [MVVersion, versionsOf("page")[0], "version"],
    [MVLockInfo, page.lockInfo, "lockToken"],
    [MVUser, project.getCurrentUser([]).currentUser, "name"],
    [MVImage, new MVImage(1, 2, "image/png", "\0png", 4), "data"],
  ].forEach(function (row) {
    var Class = row[0], object = row[1], key = row[2], name = String(object);
    var copy = new Class(object), cast = Class.getInterface(object), other = new Class(copy);
    assert(object.isValid !== false && copy !== object && cast !== object, name);
    if (key) {
      assertEqual([copy[key], cast[key]], [object[key], object[key]], name + " " + key);
    } else {
      assertEqual([copy == object, cast == object, other == cast, copy == new Class()],
                  [true, true, true, false], name);
    }
  });
});

test("a cast finds only what the object is", function () {
  [MVFolder.getInterface(page), MVFile.getInterface(root), MVVersion.getInterface(page),
   MVProject.getInterface(root), MVServer.getInterface(project)].forEach(function (cast) {
    assertEqual(cast, null);
  });
  assert(MVAsset.getInterface(page) == asset(page) && MVFile.getInterface(asset(page)) == page);
  assertEqual(MVFile.getInterface(MVNode.getInterface(page)).isValid, true);
});

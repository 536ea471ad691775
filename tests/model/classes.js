// What all the product's classes have in common: making, copying, casting and comparing.
#include "../harness/assert.js"

var global = this;
var comparable = ["MVServer", "MVProject", "MVAsset", "MVFolder", "MVFile", "MVURL",
                  "MVSearchProperty", "MVAuthentication", "MVMetadataView", "MVCustomData",
                  "MVSearchNode", "MVSortCriteria"];
var references = comparable.concat(["MVUser", "MVVersion", "MVNode", "MVImage", "MVLockInfo"]);
var values = ["MVStatus", "MVDateTime", "MVAttributeList", "MVFileSpec"].concat(
    ["Server", "Project", "Asset", "Folder", "File", "URL", "Node", "SearchProperty", "Status",
     "MetadataView", "CustomData", "User", "Version"].map(function (element) {
      return "MV" + element + "Container";
    }));
var url = new MVURL("morvane://localhost/a");

references.concat(values).forEach(function (name) {
  test("making " + name, function () {
    var Class = global[name];
    assertEqual(String(new Class(new Class())), "[object " + name + "]");
    assertEqual(String(new Class(5)), "[object " + name + "]", "a plain value is ignored");
    assertThrows(19, function () { new Class(1, 2); });
    assertThrows(47, function () { new Class(MVFlagConstants); });
    assertThrows(47, function () { new Class(name === "MVURL" ? new MVStatus() : url); });
  });
});

references.forEach(function (name) {
  test("an empty " + name, function () {
    var empty = new global[name]();
    if (name === "MVSearchProperty") {
      return assertEqual([empty.property, empty.operator, empty.value],
                         [undefined, undefined, undefined]);
    }
    assertEqual(empty.isValid, false);
    var read = 0;
    for (var member in empty) {
      if (member === "isValid") continue;
      try {
        if (typeof empty[member] !== "function") fail(member + " answered");
      } catch (error) {
        assertEqual(error.number, -29, member);
        ++read;
      }
    }
    assert(read > 0, "no property was listed");
  });

  test("casting to " + name, function () {
    var Class = global[name];
    assertEqual(Class.getInterface(new MVStatus()), null);
    assertEqual(Class.getInterface(new Class()), null);
    assertThrows(19, function () { Class.getInterface(); });
    assertThrows(19, function () { Class.getInterface(url, url); });
    [5, null, undefined, {}, MVFlagConstants].forEach(function (value) {
      assertThrows(47, function () { Class.getInterface(value); });
    });
  });

  test("comparing " + name, function () {
    var empty = new global[name](), other = new global[name]();
    if (comparable.indexOf(name) < 0) {
      return assertEqual([empty == null, empty == other, empty == empty], [false, false, true]);
    }
    assertEqual([empty == null, undefined == empty, empty != null], [true, true, false]);
    assertThrows(-29, function () { return empty == other; });
    assertThrows(47, function () { return empty == 5; });
    assertThrows(47, function () { return empty == new MVStatus(); });
  });
});

test("value classes cast nothing", function () {
  values.forEach(function (name) {
    assertEqual([global[name].getInterface(), global[name].getInterface(new global[name]())],
                [null, null], name);
  });
});

test("copies and casts of a reference share its object", function () {
  var cast = MVURL.getInterface(url);
  assertEqual([cast == url, cast === url, new MVURL(url) == url], [true, false, true]);
  assertEqual([url == new MVURL(url.urlString), url == null, url == new MVURL()],
              [false, false, false]);

  var condition = new MVSearchProperty("name", "EQUALS", "x");
  new MVSearchProperty(condition).addCategory("shared");
  assertEqual(condition.collectCategories(), ["shared"]);
});

test("what scripts cannot make", function () {
  assertThrows(22, function () { new MVSession(); });
  assertEqual([typeof MVBase, typeof MVNotify], ["undefined", "undefined"]);
});

test("rows are read-only, and other names are the script's own", function () {
  assertThrows(46, function () { url.host = "elsewhere"; });
  url.note = "mine";
  assertEqual(url.note, "mine");

  [new MVProject(), new MVServer()].forEach(function (object) {
    object.localNickname = "dropped";
    object.note = "dropped";
    assertEqual(object.note, undefined);
  });
  assertThrows(-29, function () { new MVFile().mimeTypeServer = "text/plain"; });
  assertThrows(-29, function () { new MVAuthentication().user = "ann"; });
});

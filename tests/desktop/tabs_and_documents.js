// Workspace tabs and documents, as the desktop host's widget library shows them.
#include "../widgets/support/scene.js"

var desk = Wexel.workspace;

function hasView(element) {
  try {
    robot.frame(element);
    return true;
  } catch (error) {
    return false;
  }
}

// The strip of tabs lies above a tab's view.
function clickTab(element, x, keys) {
  robot.click(element, [x, -12], keys);
}

var files = desk.add("tab", "Files", {closeOnKey: "Cmd+K"});
var search = files.add("edittext", undefined, "");
var history = desk.add("tab", "History");

test("the workspace's proxy goes by the workspace's name", function () {
  var proxy = files.parent;
  assertEqual([proxy.type, desk.findElement("desk"), Window.find("desk")], ["application", proxy, proxy]);
});

// Members that the host hid, as a script that looks for them sees them: neither there nor listed,
// and reading, calling or writing one fails with 2.
function assertWithout(element, names) {
  names.forEach(function (name) {
    assertEqual([name in element, element.hasOwnProperty(name)], [false, false], name);
    assertEqual(Object.keys(element).indexOf(name), -1, name + " is not listed");
    assertThrows(2, function () { return element[name]; }, name + " cannot be read");
    assertThrows(2, function () { element[name](); }, name + " cannot be called");
    assertThrows(2, function () { element[name] = 1; }, name + " cannot be written");
  });
}

test("the proxy has no window methods and no layout", function () {
  var proxy = files.parent;
  assertWithout(proxy, ["show", "hide", "close", "center", "update", "layout"]);
  assertEqual([typeof proxy.add, "text" in proxy], ["function", true]);
});

test("a tab starts hidden and keeps what the library is told", function () {
  assertEqual([desk.name, files.visible, files.text], ["desk", false, "Files"]);
  files.show();
  files.helpTip = "What is on the server";
  files.minimized = true;
  assertEqual([files.visible, files.helpTip, files.minimized], [true, "What is on the server", true]);
  files.minimized = false;
});

test("the library's activation reaches both tabs of the group", function () {
  [files, history].forEach(function (tab) {
    tab.onActivate = note("activate " + tab.text);
    tab.onDeactivate = note("deactivate " + tab.text);
  });
  history.show();
  assertLog(["deactivate Files", "activate History"]);
  clickTab(history, 20);
  assertLog(["deactivate History", "activate Files"]);
  assertEqual([files.active, history.active], [true, false]);
});

test("a script's activation tells both tabs, once each, as it tells documents", function () {
  var first = desk.add("document", "First"), second = desk.add("document", "Second");
  [first, second].forEach(function (doc) {
    doc.onActivate = note("activate " + doc.text);
    doc.onDeactivate = note("deactivate " + doc.text);
    doc.show();
  });
  log.splice(0);
  [[files, history], [second, first]].forEach(function (pair) {
    var active = pair[0], other = pair[1];
    other.active = true;
    assertLog(["deactivate " + active.text, "activate " + other.text]);
    other.active = true;
    assertLog([], "an active one stays quiet");
    active.active = true;
    assertLog(["deactivate " + other.text, "activate " + active.text]);
    assertEqual([active.active, other.active], [true, false]);
  });
  [first, second].forEach(function (doc) { doc.onActivate = doc.onDeactivate = null; });
});

test("Tab and Shift+Tab move the focus inside a tab, Ctrl+Tab does not", function () {
  var comment = files.add("edittext", undefined, "");
  robot.click(search);
  robot.key(search, "Tab");
  assertEqual([search.active, comment.active], [false, true]);
  robot.key(comment, "Ctrl+Tab");
  assertEqual(comment.active, true);
  robot.key(comment, "Shift+Tab");
  assertEqual([search.active, comment.active], [true, false]);
});

test("the close key of a tab asks onClose, and other keys do not", function () {
  files.onClose = function () { log.push("close?"); return false; };
  robot.click(search);
  robot.key(search, "Ctrl+K");
  assertLog(["close?"]);
  robot.key(search, "Ctrl+J");
  assertLog([]);
});

// A closed tab or document can be neither made active nor shown again, so `other` stays the
// active one of the group.
function assertStaysClosed(closed, other) {
  closed.onShow = note("shown");
  ["active", "visible"].forEach(function (name) {
    assertThrows(-33, function () { closed[name] = true; }, name);
  });
  assertThrows(-33, function () { closed.show(); }, "show");
  closed.active = false;
  assertEqual([closed.active, closed.visible, other.active], [false, false, true]);
  assertLog([], "no onShow");
}

test("a close that onClose refuses keeps the tab, and an allowed one ends its view", function () {
  history.show();
  assertLog(["deactivate Files", "activate History"]);
  history.onClose = function () { log.push("history?"); return false; };
  history.close();
  assertEqual([hasView(history), history.visible, history.active], [true, true, true]);
  history.onClose = function () { log.push("history!"); };
  history.close();
  assertLog(["history?", "history!", "deactivate History", "activate Files"]);
  assertEqual([hasView(history), history.visible, history.active], [false, false, false]);
  assertEqual(files.active, true, "the other tab is active again");
  assertStaysClosed(history, files);
});

test("the mouse is followed over the whole of a tab", function () {
  robot.leave(files);
  files.addEventListener("mouseover", note("over"));
  robot.hover(files, [4, 4]);
  assertLog(["over"]);
});

test("a document counts as hidden until it was shown once", function () {
  var notes = desk.add("document", "Notes");
  assertEqual(notes.visible, false);
  notes.show();
  assertEqual([notes.visible, notes.active], [true, true]);
});

test("a document keeps its text, extended title and modified state", function () {
  var readme = desk.add("document", "Readme");
  readme.show();
  readme.extendedTitle = "Readme.txt \u2013 Alpha";
  readme.text = "README";
  readme.modified = true;
  assertEqual([readme.text, readme.extendedTitle, readme.modified],
              ["README", "Readme.txt \u2013 Alpha", true]);
});

test("a document takes an existing file as its proxy, and gives it up", function () {
  var doc = desk.add("document", "With a file");
  doc.show();
  doc.proxy = "/etc/passwd";
  assertThrows(48, function () { doc.proxy = "/etc/no such file"; });
  doc.proxy = null;
  assertEqual(doc.proxy, undefined);
});

test("a status bar is neither shown nor hidden by scripts", function () {
  var bar = desk.add("document", "Bar").statusbar;
  assertWithout(bar, ["show", "hide"]);
  assertEqual([typeof bar.add, typeof bar.layout], ["function", "object"]);
});

test("the status bar is a group of the document's, filled before the first show", function () {
  var doc = desk.add("document", "Status");
  var bar = doc.statusbar;
  var label = bar.add("statictext", undefined, "Modified");
  doc.show();
  robot.settle();
  assertEqual([bar.type, label.text], ["group", "Modified"]);
  var frame = robot.frame(label), height = bar.size[1];
  assert(frame[2] > frame[0] && label.bounds[3] <= height, "the label has room in the bar");
  assertEqual(Math.abs(label.bounds[1] + label.bounds[3] - height) <= 1, true, "it is centred");
  assert(robot.count(label, 0x000000, 100) > 20, "the label shows");
});

test("a document's onClose can refuse, and an allowed close ends its view", function () {
  var doc = desk.add("document", "Draft");
  doc.show();
  doc.onClose = function () { log.push("draft?"); return false; };
  doc.close();
  assertEqual([doc.visible, doc.active, hasView(doc)], [true, true, true]);
  doc.onClose = function () { log.push("draft!"); return true; };
  doc.onDeactivate = note("deactivate Draft");
  doc.close();
  assertLog(["draft?", "draft!", "deactivate Draft"]);
  assertEqual([doc.visible, doc.active, hasView(doc)], [false, false, false]);
  var documents = [];
  for (var i = 0; i < doc.parent.children.length; ++i) {
    var each = doc.parent.children[i];
    if (each.type === "document" && each.active) documents.push(each);
  }
  assertEqual(documents.length, 1, "one document of the group is active: " +
              documents.map(function (each) { return each.text; }));
  assertStaysClosed(doc, documents[0]);
});

test("a tab's menu opens from its strip, and goes when the tab has none", function () {
  var menu = new MenuElement("popupmenu", "Files", undefined, "filesmenu");
  var refresh = new MenuElement("command", "Refresh", "at the end of filesmenu", "filesmenu/refresh");
  refresh.onSelect = note("refresh");
  files.menu = menu;
  robot.whenIdle(function () { robot.key(null, "Down"); robot.key(null, "Return"); });
  clickTab(files, 20, "Right");
  assertLog(["refresh"]);
  files.menu = null;
  clickTab(files, 20, "Right");
  assertLog([]);
  menu.remove();
});

// A host may show a busy cursor while script handlers run long, so after one of a second or more
// the pointer is the arrow again: after the handlers of tabs and documents as after those of
// controls and windows. Each case rests the pointer on a field that stays in view meanwhile.
test("a tab's or a document's handler that runs a second or more puts the arrow back", function () {
  var takeASecond = function () {
    for (var start = Date.now(); Date.now() - start < 1100;) {}
  };
  var page = desk.add("document", "Page"), other = desk.add("document", "Other");
  var field = page.add("edittext", undefined, "");
  var slow = desk.add("tab", "Slow");
  [other, page, slow, files].forEach(function (each) { each.show(); });
  robot.settle();
  var pointOn = function (edit) {
    robot.hover(edit.parent, [2, 2]);
    robot.hover(edit);
    assertEqual(robot.cursor(edit), "ibeam", "over the field");
  };

  pointOn(search);
  files.onClose = function () { return false; };
  robot.key(search, "Ctrl+K");
  assertEqual(robot.cursor(search), "ibeam", "a quick handler leaves the pointer");

  var cases = [
    // [what, where the pointer rests, whose handler, which one, what sets it off]
    ["the close key", search, files, "onClose", function () { robot.key(search, "Ctrl+K"); }],
    ["a tab made active", field, slow, "onActivate", function () { slow.active = true; }],
    ["a tab made inactive", field, slow, "onDeactivate", function () { files.active = true; }],
    ["a document made active", search, other, "onActivate", function () { other.active = true; }],
    ["a resized document", search, page, "onResize", function () { robot.resize(page, 820, 620); }],
  ];
  var after = cases.map(function (each) {
    var edit = each[1], element = each[2], name = each[3];
    pointOn(edit);
    element[name] = function () { takeASecond(); return false; };
    each[4]();
    element[name] = null;
    return each[0] + ": " + robot.cursor(edit);
  });
  assertEqual(after, cases.map(function (each) { return each[0] + ": arrow"; }));
});

// ./run examples/history-dialog.js FILE
//
// Shows the versions of a checked-in file, and brings the chosen one back as a new version.
#include "helpers.js"

// Answers the version to bring back, or null.
function chooseVersion(path, versions) {
  var dialog = new Window("dialog", "History of " + path);
  dialog.alignChildren = "fill";

  var list = dialog.add("listbox", undefined, [], {
    name: "versions", numberOfColumns: 4, showHeaders: true,
    columnTitles: ["Version", "Date", "Author", "Comment"]});
  list.preferredSize = [560, 220];
  var newestFirst = versions.slice().reverse();
  newestFirst.forEach(function (version) {
    var item = list.add("item", version.version);
    var time = MVAsset.getInterface(version).creationDateServer.ISO8601;
    item.subItems[0].text = time.slice(0, 10) + " " + time.slice(11, 16) + " UTC";
    item.subItems[1].text = version.userName;
    item.subItems[2].text = version.comment.split("\n")[0];
  });

  var buttons = dialog.add("group");
  buttons.alignment = "right";
  buttons.add("button", undefined, "Cancel");
  var ok = buttons.add("button", undefined, "Bring Back", {name: "ok"});
  ok.enabled = false;

  // The first row is the version that the file has already.
  list.onChange = function () { ok.enabled = !!this.selection && this.selection.index > 0; };
  list.onDoubleClick = function () { if (ok.enabled) dialog.close(1); };
  dialog.onShow = function () { list.active = true; };
  return dialog.show() === 1 ? newestFirst[list.selection.index] : null;
}

if (args.length !== 1) throw new Error("Usage: history-dialog.js FILE");

var known = findVersionedFile(args[0]);
var chosen = chooseVersion(pathOf(known.file), known.versions);
if (chosen) bringBack(known, chosen);

// What the menu tests share.
#include "../../harness/assert.js"

var log = [];

// Handlers that write "display name" and "select name" into the log.
function listen(menu, name) {
  menu.onDisplay = function () { log.push("display " + name); };
  menu.onSelect = function () { log.push("select " + name); };
  return menu;
}

function takeLog() { return log.splice(0); }

// Chooses the item of a menu in the menu bar that is `downs` steps from the top.
function choose(title, downs) {
  host.openMenu(title);
  for (var i = 0; i < downs; ++i) robot.key(null, "Down");
  robot.key(null, "Return");
}

var kApplication = host.titles()[0];
var kRecent = host.items("File/Recent");  // what the host keeps in its own submenu

// XDG_DATA_HOME=$(mktemp -d) ./run tools/reference/generate.js > docs/reference.md
// (a project is made and deleted for a notification, so a store of its own is best)
#include "specimens.js"
#include "results.js"

var tables = new ExternalObject("lib:MemberTables");
var READ_ONLY = "1", METHOD = "5";
var SHARED_TITLES = {"Windows": "dialog, palette, window", "Controls and containers": "All of them"};

// Where a table's type misleads, what the member reads and takes; the table's type stays beside
// it. Keyed by the heading and the member, or by the member and its declared type.
var ACTUAL_TYPES = {
  "margins number":
      "Margins (declared number); takes a Margins, an array [left, top, right, bottom] or one " +
      "number for all four",
  "alignment string":
      "string or [horizontal, vertical] (declared string); takes a name such as \"fill\" or a " +
      "pair of names, reads what it was given, undefined until then",
  "alignChildren string":
      "string or [horizontal, vertical] (declared string); takes a name such as \"fill\" or a " +
      "pair of names, reads what it was given",
  "A control's titleLayout/alignment":
      "[horizontal, vertical] of Wexel.Alignment numbers (declared string); takes a pair of " +
      "names or numbers",
  "bounds Bounds":
      "Bounds [left, top, right, bottom]: a window's content area on the screen; any other " +
      "element's place in its parent, from the top left of a window's content or of a group, " +
      "and inside a panel from just inside its frame line, which runs through the middle of its " +
      "title: a child placed at the top covers the lower half of the title",
  "Morvane/debugLevel": "number, 0 to 2, while a host call runs the script; undefined elsewhere",
  "preferenceState MVPrefernceState":
      "number, one of MVPreferenceStateConstants (declared MVPrefernceState)",
};

// Rows whose table text misleads or says too little, written out whole; null leaves a row out.
// Keyed by the heading and the member, or for one form of a method by its parameter names too.
var ACTUAL_ROWS = {
  "MVNotify, as a notification callback receives it/new": null,
  "MVNotify, as a notification callback receives it/notifyType":
      "`notifyType` number, read-only: one of MVNotifyTypeConstants",
  "MVNotify, as a notification callback receives it/data":
      "`data` Object, read-only: the userData that the callback was pushed with, or null",
  "Wexel.workspace/bounds": "`bounds` Bounds, read-only: the screen, [left, top, right, bottom]",
  "MVProject/checkIn(assetList,checkInComment,flags)":
      "`checkIn(assetList: MVAssetContainer, checkInComment: string, flags: Array)` MVStatus: " +
      "ends the user's own lock on what it checks in; a file that holds the newest version's " +
      "bytes gets no version ([store.md](store.md#operations) tells how to see which did)",
  "MVProject/checkOut":
      "`checkOut(assetList: MVAssetContainer, wantDuration: number, flags: Array)` Object " +
      "{`status`, `hasDuration`}: `wantDuration` as for `lock`",
  "MVProject/lock":
      "`lock(assetList: MVAssetContainer, wantDuration: number, flags: Array)` Object " +
      "{`status`, `hasDuration`}: `wantDuration` in seconds, cut toward zero; 0 (and so 0.5) " +
      "never runs out; a negative one gives BAD_PARAMETER_PASSED; `hasDuration` is 1 for a " +
      "positive duration whose answer is a success or a multi-status, else 0 " +
      "([store.md](store.md#operations))",
  "ExternalObject/search":
      "`search(specifier: string)` File: the library that `new ExternalObject` would load; " +
      "throws 48 when there is none, 8 without \"lib:\", 20 without an argument. A File only " +
      "names a file: it has no members, and a script cannot read the file's bytes",
};

// Notes that follow a row, keyed as ACTUAL_ROWS; given the row's arguments, null for none.
var ROW_NOTES = {
  "MVSession/pushNotifyCallback": function (parameters) {
    return parameters.length < 2 ? null :
        "userData must be an object or a function (a text, a number or null throws 47)";
  },
};

function actualType(key) {
  return Object.prototype.hasOwnProperty.call(ACTUAL_TYPES, key) ? ACTUAL_TYPES[key] : "";
}

// The fields of a product method's plain object, from its table row in the sources.
function resultFields(name, parameters) {
  var key = name + "(" + parameters.map(function (item) { return item.split(":")[0]; }) + ")";
  if (!Object.prototype.hasOwnProperty.call(RESULT_FIELDS, key)) return "";
  return " {" + RESULT_FIELDS[key].split(", ").map(function (field) {
    return "`" + field + "`";
  }).join(", ") + "}";
}

// A method's signature is "result,name:type,..."; a property's starts with its type.
function describeRow(line, heading) {
  var fields = line.split("\t"), name = fields[0], kind = fields[1];
  var items = fields[2].split("/t")[0].split(";")[0].replace(/:/g, ": ").split(",");
  var type = items[0] && items[0] !== "undefined" ? items[0] : "";
  var key = heading + "/" + name;
  var form = key + "(" + items.slice(1).map(function (item) { return item.split(":")[0]; }) + ")";
  if (Object.prototype.hasOwnProperty.call(ACTUAL_ROWS, form)) return ACTUAL_ROWS[form];
  if (Object.prototype.hasOwnProperty.call(ACTUAL_ROWS, key)) return ACTUAL_ROWS[key];
  if (kind !== METHOD) type = actualType(key) || actualType(name + " " + type) || type;
  if (name === "==") return "`==`";
  if (name === "new") return "`new " + type + "(" + items.slice(1).join(", ") + ")`";
  if (type === "Object") type += resultFields(name, items.slice(1));
  if (kind === METHOD) name += "(" + (fields[2] ? items.slice(1).join(", ") : "...") + ")";
  var hasNote = Object.prototype.hasOwnProperty.call(ROW_NOTES, key);
  var note = hasNote ? ROW_NOTES[key](items.slice(1)) : null;
  return "`" + name + "`" + (type ? " " + type : "") + (kind === READ_ONLY ? ", read-only" : "") +
         (note ? ": " + note : "");
}

function describeMembers(object, heading) {
  return tables.describe(object).split("\n").slice(1).map(function (line) {
    return describeRow(line, heading);
  }).filter(function (row) { return row !== null; });
}

// What all objects of a group have is listed once, and objects that are alike share a heading.
function printClasses(specimens, sharedTitle) {
  var lists = specimens.map(function (entry) { return describeMembers(entry[1], entry[0]); });
  var shared = !sharedTitle ? [] : lists[0].filter(function (row) {
    return lists.every(function (list) { return list.indexOf(row) >= 0; });
  });
  var titles = {};
  if (shared.length) titles[shared.join("\n- ")] = [sharedTitle];
  lists.forEach(function (list, index) {
    var own = list.filter(function (row) { return shared.indexOf(row) < 0; }).join("\n- ");
    if (own || specimens[index][0] !== sharedTitle) titles[own] = (titles[own] || []).concat(specimens[index][0]);
  });
  for (var rows in titles) {
    print("\n### ", titles[rows].join(", "), "\n\n", rows ? "- " + rows : "No members of its own.");
  }
}

function printConstants(specimens) {
  specimens.forEach(function (entry) {
    var values = Object.keys(entry[1]).map(function (name) { return "`" + name + "` " + entry[1][name]; });
    print("\n### ", entry[0], "\n\n", values.join(", "));
  });
}

print("# Script reference\n\nMade from the property tables by `tools/reference/generate.js`; do not edit.");
var groups = makeSpecimens();
for (var group in groups) {
  print("\n## ", group);
  if (group === "Constants") printConstants(groups[group]);
  else printClasses(groups[group], SHARED_TITLES[group]);
}

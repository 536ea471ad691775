// ./run tools/reference/generate.js > docs/reference.md
#include "specimens.js"

var tables = new ExternalObject("lib:MemberTables");
var READ_ONLY = "1", METHOD = "5";
var SHARED_TITLES = {"Windows": "dialog, palette, window", "Controls and containers": "All of them"};

// A method's signature is "result,name:type,..."; a property's starts with its type.
function describeRow(line) {
  var fields = line.split("\t"), name = fields[0], kind = fields[1];
  var items = fields[2].split("/t")[0].split(";")[0].replace(/:/g, ": ").split(",");
  var type = items[0] && items[0] !== "undefined" ? items[0] : "";
  if (name === "==") return "`==`";
  if (name === "new") return "`new " + type + "(" + items.slice(1).join(", ") + ")`";
  if (kind === METHOD) name += "(" + (fields[2] ? items.slice(1).join(", ") : "...") + ")";
  return "`" + name + "`" + (type ? " " + type : "") + (kind === READ_ONLY ? ", read-only" : "");
}

function describeMembers(object) {
  return tables.describe(object).split("\n").slice(1).map(describeRow);
}

// What all objects of a group have is listed once, and objects that are alike share a heading.
function printClasses(specimens, sharedTitle) {
  var lists = specimens.map(function (entry) { return describeMembers(entry[1]); });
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

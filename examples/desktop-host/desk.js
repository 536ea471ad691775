// Fills the desktop host: two palette tabs, three documents with status bars, and the inspector.
//
//   desktop-host examples/desktop-host/desk.js

var desk = Wexel.workspace;

var projects = desk.add("tab", "Projects", {name: "projects"});
projects.orientation = "column";
projects.alignChildren = "fill";
var tree = projects.add("treeview", [0, 0, 220, 300]);
["Artwork", "Levels", "Scripts"].forEach(function (name, index) {
  var folder = tree.add("node", name);
  ["Draft", "Final"].forEach(function (file) { folder.add("item", name + " " + file); });
  folder.expanded = index === 0;
});
var buttons = projects.add("group");
buttons.add("button", undefined, "Check out");
buttons.add("button", undefined, "Refresh");
projects.helpTip = "The projects on this server";

// The tab's own menu opens from its label with the secondary button.
var projectsMenu = new MenuElement("popupmenu", "Projects", undefined, "projects");
new MenuElement("command", "Refresh", "at the end of projects", "projects/refresh");
new MenuElement("command", "Collapse All", "at the end of projects", "projects/collapse").onSelect =
    function () { tree.items.forEach(function (folder) { folder.expanded = false; }); };
projects.menu = projectsMenu;

var history = desk.add("tab", "History", {name: "history"});
history.alignChildren = "fill";
var versions = history.add("listbox", [0, 0, 220, 300]);
["7  Tidy the opening", "6  New title art", "5  First playable"].forEach(function (text) {
  versions.add("item", text);
});

// A document with its state in the status bar.
function openDocument(title, states) {
  var document = desk.add("document", title);
  var bar = document.statusbar;
  bar.orientation = "row";
  bar.margins = [8, 3, 8, 3];
  bar.spacing = 16;
  states.forEach(function (state) { bar.add("statictext", undefined, state); });
  return document;
}

// One that lists the versions of a file.
function openVersions(title, versions) {
  var document = openDocument(title, ["Checked in", versions.length + " versions"]);
  var list = document.add("listbox", [0, 0, 652, 472], undefined,
                          {numberOfColumns: 3, showHeaders: true,
                           columnTitles: ["Version", "Change", "By"]});
  versions.forEach(function (version) {
    var item = list.add("item", version[0]);
    item.subItems[0].text = version[1];
    item.subItems[1].text = version[2];
  });
  return document;
}

var notes = openDocument("Release notes", ["Checked out by ana"]);
notes.add("edittext", [0, 0, 652, 472],
          "Workspaces hold tabs and documents.\nThe inspector shows the selection.",
          {multiline: true});

// The host plays no movie: its player shows where the movie is and carries calls to the host.
var intro = openDocument("Intro.swf", ["Movie"]);
var player = intro.add("swivoplayer", [0, 0, 652, 40], "https://example.org/movies/intro.swf");

var readme = openVersions("Readme.txt", [["7", "Tidy the opening", "ana"],
                                         ["6", "Explain the desk", "ben"],
                                         ["5", "New title", "ana"],
                                         ["4", "First version", "chris"]]);
readme.extendedTitle = "Readme.txt \u2013 Project Alpha";
readme.modified = true;

var project = new MenuElement("menu", "Project", "at the end of menubar", "project");
new MenuElement("command", "Check In\u2026", "at the end of project", "project/checkin");
new MenuElement("command", "Check Out", "at the end of project", "project/checkout");
new MenuElement("command", "Show History", "-at the end of project", "project/history").onSelect =
    function () { history.show(); };

projects.show();
history.show();
projects.active = true;
notes.show();
intro.show();
readme.show();

details.orientation = "column";
details.alignChildren = "left";
details.add("statictext", undefined, "Readme.txt");
details.add("statictext", undefined, "Version 7, checked in");
details.add("statictext", undefined, "Locked by nobody");
details.layout.layout(true);
var events = activity.add("listbox", [0, 0, 224, 234]);
["Checked in Readme.txt", "Fetched Levels", "Connected to server"].forEach(function (text) {
  events.add("item", text);
});

// ./run examples/gallery.js
//
// Shows every control, and says in its last line what each of them reports.

var dialog = new Window("dialog", "Gallery");
dialog.alignChildren = "fill";

var columns = dialog.add("group");
columns.alignChildren = ["fill", "fill"];

function addColumn() {
  var column = columns.add("group");
  column.orientation = "column";
  column.alignChildren = ["fill", "top"];
  return column;
}

function addPanel(parent, title) {
  var panel = parent.add("panel", undefined, title);
  panel.alignChildren = ["fill", "top"];
  panel.margins = [12, 16, 12, 12];
  panel.spacing = 8;
  return panel;
}

function addRow(parent) {
  var row = parent.add("group");
  row.alignChildren = ["left", "center"];
  return row;
}

function addField(parent, label, text, properties) {
  var row = addRow(parent);
  row.add("statictext", undefined, label).preferredSize.width = 70;
  var field = row.add("edittext", undefined, text, properties);
  field.alignment = ["fill", "center"];
  field.onChanging = function () { say(label + " " + this.text.length + " characters"); };
  return field;
}

function addButtons(panel) {
  var buttons = addRow(panel);
  buttons.add("button", undefined, "Check In").onClick = function () { say("Check In: clicked"); };
  buttons.add("button", undefined, "Disabled").enabled = false;

  var icons = addRow(panel);
  icons.add("iconbutton", undefined, "SystemFolderOpenIcon").title = "Open";
  ["SystemInformationIcon", "SystemWarningIcon", "SystemErrorIcon"].forEach(function (icon, i) {
    var tool = icons.add("iconbutton", undefined, icon, {style: "toolbutton", toggle: true});
    tool.preferredSize = [28, 26];
    tool.value = i === 0;
    tool.onClick = function () { say(icon + ": " + this.value); };
  });

  var lock = panel.add("checkbox", undefined, "Keep the files &locked");
  lock.value = true;
  lock.onClick = function () { say("Keep locked: " + this.value); };

  var scope = addRow(panel);
  ["File", "Folder", "Project"].forEach(function (text) {
    scope.add("radiobutton", undefined, text).onClick = function () { say("Scope: " + text); };
  });
  scope.children[1].value = true;
}

function addTexts(panel) {
  addField(panel, "Name:", "Spring catalogue");
  addField(panel, "Password:", "correct horse", {noecho: true});
  addField(panel, "Path:", "/Art/Covers", {readonly: true});
  var comment = "Warmer colours on the cover, and the new logo on every page. The back still " +
      "waits for its photograph.\nPrices are final.";
  panel.add("edittext", undefined, comment, {multiline: true}).preferredSize = [260, 70];
}

// A control that the script draws: five dots, of which `value` are filled.
function addRating(parent) {
  var rating = parent.add("customBoundedValue", undefined);
  rating.preferredSize = [100, 20];
  rating.maxvalue = 5;
  rating.value = 3;
  rating.onDraw = function () {
    var g = this.graphics, blue = [0.19, 0.55, 0.78];
    for (var i = 0; i < this.maxvalue; ++i) {
      g.newPath();
      g.ellipsePath(3 + i * 20, 3, 14, 14);
      if (i < this.value) g.fillPath(g.newBrush(g.BrushType.SOLID_COLOR, blue));
      g.strokePath(g.newPen(g.PenType.SOLID_COLOR, blue, 1.5));
    }
  };
  rating.addEventListener("mousedown", function (event) {
    rating.value = Math.floor(event.clientX / 20) + 1;
    say("Rating: " + rating.value);
  });
}

function addRanges(panel) {
  var slider = panel.add("slider", undefined, 60, 0, 100);
  var scrollbar = panel.add("scrollbar", undefined, 60, 0, 100);
  scrollbar.preferredSize = [200, 15];
  var progress = panel.add("progressbar", undefined, 60, 100);
  slider.onChanging = slider.onChange = scrollbar.onChanging = function () {
    progress.value = this.value;
    say("Value: " + this.value);
  };

  var row = addRow(panel);
  row.add("statictext", undefined, "Rating:");
  addRating(row);
  var image = row.add("image", undefined, "SystemWarningIcon");
  image.title = "Image:";
  image.alignment = ["right", "center"];
}

function addFileList(page) {
  var list = page.add("listbox", undefined, [], {
    multiselect: true, numberOfColumns: 3, showHeaders: true,
    columnTitles: ["Name", "Version", "Locked by"], columnWidths: [170, 70, 90]});
  [["Covers", "", ""], ["Photographs", "", ""], ["catalogue.pdf", 12, "ann"],
   ["spring-catalogue-back-cover-final.png", 4, ""], ["logo.svg", 7, "ben"], ["prices.csv", 31, ""],
   ["readme.txt", 2, ""], ["styles.css", 9, ""], ["terms.txt", 1, ""]].forEach(function (row) {
    var item = list.add("item", row[0]);
    item.checked = row[2] !== "";
    if (row[1] === "") item.image = "SystemFolderIcon";
    item.subItems[0].text = row[1];
    item.subItems[1].text = row[2];
  });
  list.preferredSize = [356, 170];
  list.selection = 2;
  list.onChange = function () { say("Files: " + this.selection); };
}

function addFolderTree(panel) {
  var filter = panel.add("dropdownlist", undefined, ["All projects", "-", "Mine", "Shared"]);
  filter.title = "Show:";
  filter.selection = 0;
  filter.onChange = function () { say("Show: " + this.selection); };

  var tree = panel.add("treeview");
  tree.alignment = ["fill", "fill"];
  tree.preferredSize = [356, 140];
  function addFolder(parent, name) {
    var folder = parent.add("node", name);
    folder.image = "SystemFolderIcon";
    return folder;
  }
  var art = addFolder(tree, "Art"), covers = addFolder(art, "Covers");
  covers.add("item", "front.png");
  covers.add("item", "back.png");
  addFolder(art, "Photographs");
  addFolder(tree, "Website");
  art.expanded = covers.expanded = true;
  tree.onChange = function () { say("Folders: " + this.selection); };
  tree.onExpand = function (folder) {
    if (folder.items.length === 0) folder.add("item", "index.txt");
  };
}

var left = addColumn(), right = addColumn();
addButtons(addPanel(left, "Buttons"));
addTexts(addPanel(left, "Text"));
addRanges(addPanel(left, "Values and pictures"));

var tabs = right.add("tabbedpanel");
var filesTab = tabs.add("tab", undefined, "Files"), notesTab = tabs.add("tab", undefined, "Notes");
filesTab.margins = notesTab.margins = 10;
addFileList(filesTab);
notesTab.add("statictext", undefined, new Array(20).join("A static text can scroll, too.\n"),
             {multiline: true, scrolling: true}).preferredSize = [356, 170];
var folders = addPanel(right, "Lists and trees");
folders.alignment = ["fill", "fill"];
addFolderTree(folders);

var footer = dialog.add("group");
var report = footer.add("statictext", undefined, "", {truncate: "end"});
report.alignment = ["fill", "center"];
footer.add("button", undefined, "Cancel").alignment = ["right", "center"];
footer.add("button", undefined, "OK").alignment = ["right", "center"];

function say(text) { report.text = text; }

dialog.onShow = function () { say("Try any of them."); };
dialog.show();

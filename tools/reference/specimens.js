// One object of every script class, in groups of [title, object].

// A window's elements end with it.
var keptWindows = [];

function globalsNamed(pattern) {
  var global = this;
  return Object.getOwnPropertyNames(global).filter(pattern.test, pattern).sort().map(function (name) {
    return [name, global[name]];
  });
}

// A notification has no class object: one arrives while a project is made, and goes again.
function notificationSpecimen() {
  var notification = null, server = MVSession.exploreServers([]).serverList.getAt(0);
  MVSession.pushNotifyCallback(function (n) { notification = notification || n; });
  var project = server.createProject("Reference specimen " + Date.now(), "", []).newProject;
  MVSession.popNotifyCallback();
  server.deleteProject(project, []);
  return ["MVNotify, as a notification callback receives it", notification];
}

function productSpecimens() {
  var classObjects = globalsNamed(/^MV(?!Session$|.*Constants$)/);
  return [["MVSession", MVSession], ["Every other class object, such as MVFile", MVFile]]
      .concat(classObjects.map(function (entry) { return [entry[0], new entry[1]()]; }))
      .concat([notificationSpecimen()]);
}

function controlSpecimens() {
  var window = new Window("palette", "Specimens");
  var pages = window.add("tabbedpanel");
  var types = ["group", "panel", "button", "iconbutton", "checkbox", "radiobutton", "statictext",
               "edittext", "slider", "scrollbar", "progressbar", "image", "listbox", "treeview",
               "dropdownlist", "customView", "customButton", "customBoundedValue"];
  keptWindows.push(window);
  return types.map(function (type) { return [type, window.add(type)]; })
      .concat([["tabbedpanel", pages], ["tab", pages.add("tab")]]);
}

function itemSpecimens() {
  var window = new Window("palette", "Specimens");
  var item = window.add("listbox", undefined, undefined, {numberOfColumns: 2}).add("item", "Item");
  keptWindows.push(window);
  return [["item", item], ["An item's subItems", item.subItems[0]],
          ["node", window.add("treeview").add("node", "Node")]];
}

function toolkitSpecimens() {
  var window = new Window("palette", "Specimens", [0, 0, 100, 100]);
  var graphics = window.graphics, black = [0, 0, 0];
  keptWindows.push(window);
  var events = ["Event", "UIEvent", "MouseEvent", "KeyboardEvent"];
  return [
    ["Wexel", Wexel],
    ["Wexel.Alignment", Wexel.Alignment],
    ["Wexel.FontStyle", Wexel.FontStyle],
    ["Wexel.environment", Wexel.environment],
    ["Wexel.environment.keyboardState", Wexel.environment.keyboardState],
    ["Wexel.events", Wexel.events],
    ["Wexel.workspace", Wexel.workspace],
    ["Point", window.location],
    ["Dimension", window.size],
    ["Bounds", window.bounds],
    ["Margins", window.margins],
    ["A container's layout", window.layout],
    ["A control's titleLayout", window.add("dropdownlist").titleLayout],
    ["An element's graphics", graphics],
    ["Font", Wexel.newFont("dialog")],
    ["Image", Wexel.newImage("SystemInformationIcon")],
    ["Brush", graphics.newBrush(graphics.BrushType.SOLID_COLOR, black)],
    ["Pen", graphics.newPen(graphics.PenType.SOLID_COLOR, black, 1)],
    ["Path", graphics.newPath()],
  ].concat(events.map(function (name) { return [name, Wexel.events.createEvent(name)]; }));
}

function makeSpecimens() {
  return {
    "The SDK": [["Morvane", Morvane], ["ExternalObject", ExternalObject],
                ["The class Parleyn", Parleyn], ["Parleyn", new Parleyn()]],
    "The product": productSpecimens(),
    "Windows": [["dialog, palette, window", new Window("palette")], ["The class Window, besides", Window]],
    "Controls and containers": controlSpecimens(),
    "List items": itemSpecimens(),
    "The toolkit's other objects": toolkitSpecimens(),
    "Constants": globalsNamed(/^MV.*Constants$/),
  };
}

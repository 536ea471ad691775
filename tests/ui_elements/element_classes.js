#include "../harness/assert.js"

function words(text) { return text.split(" "); }

function membersOf(element) {
  var names = [];
  for (var name in element) names.push(name);
  return names.sort();
}

var kEvents = "addEventListener removeEventListener dispatchEvent";
var kEveryElement = kEvents +
    " alignment children properties enabled helpTip indent parent window " +
    "toSource type bounds placement location size preferredSize minimumSize maximumSize " +
    "windowBounds graphics visible show hide";
var kControl = " active notify shortcutKey";
var kText = " text justify characters";
var kImage = " image icon";
var kTitle = " title text titleLayout";
var kRange = " value minvalue maxvalue";
var kContainer = " add remove alignChildren layout margins orientation spacing";
var kList = " itemSize selection add find items remove removeAll";

// Type word, class, further members, and the place of the creation properties after the bounds.
var kTypes = [
  ["group", "Group", kContainer, 0],
  ["panel", "Panel", kContainer + kText, 1],
  ["tabbedpanel", "Panel", kContainer + kText + kControl + kTitle + " find selection", 1],
  ["button", "Button", kControl + kText, 1],
  ["checkbox", "Checkbox", kControl + kText + " value", 1],
  ["radiobutton", "RadioButton", kControl + kText + " value", 1],
  ["iconbutton", "IconButton", kControl + kImage + kTitle, 1],
  ["image", "Image", kImage + kTitle, 1],
  ["slider", "Slider", kControl + kRange, 3],
  ["scrollbar", "Scrollbar", kControl + kRange + " stepdelta jumpdelta", 3],
  ["progressbar", "Progressbar", kRange, 2],
  ["edittext", "EditText", kControl + kText + " textselection", 1],
  ["statictext", "StaticText", kControl + kText, 1],
  ["dropdownlist", "DropDownList", kControl + kList + kTitle, 1],
  ["listbox", "ListBox", kControl + kList + " columns revealItem", 1],
  ["treeview", "TreeView", kControl + kList, 1],
  ["customView", "Custom", kControl + kImage, 0],
  ["customButton", "Custom", kControl + kText + kImage + " value", 0],
  ["customBoundedValue", "Custom", kControl + kRange, 0]
];

function assertMembers(element, text) {
  var expected =
      words(text).filter(function (name, index, all) { return all.indexOf(name) === index; });
  assertEqual(membersOf(element), expected.sort(), element.type);
}

test("every type has exactly its members and is reachable by its name", function () {
  var window = new Window("palette");
  kTypes.forEach(function (row) {
    var args = [row[0]];
    args[2 + row[3]] = {name: "named"};
    var element = window.add.apply(window, args);
    assertEqual(String(element), "[object " + row[1] + "]");
    assertMembers(element, kEveryElement + row[2]);
    assert(window.named === element, row[0]);
    assertEqual([element.type, element.enabled, element.visible, element.helpTip],
                [row[0], true, true, ""]);
  });

  var tab = window.add("tabbedpanel").add("tab", undefined, "One", {name: "one"});
  assertMembers(tab, kEveryElement + kContainer + kText + " active close");
  assert(tab.parent.one === tab);
});

test("list items show only some of the common members", function () {
  var item = kEvents +
      " properties parent toSource type enabled text checked expanded index selected " +
      "toString valueOf subItems add find items remove removeAll" + kImage;
  var window = new Window("palette");
  assertMembers(window.add("listbox").add("item"), item);
  assertMembers(window.add("dropdownlist").add("separator"), item);
  assertMembers(window.add("treeview").add("node"), item);
  assertEqual(window.add("listbox").add("item").helpTip, undefined);
});

test("only a node takes items", function () {
  var window = new Window("palette"), tree = window.add("treeview");
  [window.add("listbox").add("item"), window.add("dropdownlist").add("separator"),
   tree.add("item"), tree.add("node { type: 'item' }")].forEach(function (item) {
    var error = assertThrows(1, function () { item.add("item", "x"); }, item.type);
    assert(/Can only add\(\) to a list element/.test(String(error)), String(error));
    assertEqual(item.items.length, 0);
  });
  assertEqual(tree.add("item { type: 'node' }").add("item", "x").text, "x");
});

test("a type is refused under the wrong parent", function () {
  var window = new Window("palette");
  [["group", "item"], ["group", "dialog"], ["group", "document"], ["panel", "tab"],
   ["tabbedpanel", "button"], ["listbox", "separator"], ["listbox", "node"],
   ["dropdownlist", "node"], ["dropdownlist", "button"], ["treeview", "separator"]]
      .forEach(function (row) {
        var parent = window.add(row[0]);
        assertThrows(502, function () { parent.add(row[1]); }, row.join(" > "));
        assertEqual(parent.children.length, 0);
      });
});

test("a bad image gives its code and leaves neither child nor name", function () {
  var window = new Window("palette");
  ["image", "iconbutton"].forEach(function (type) {
    assertThrows(48, function () { window.add(type, undefined, "/no/such.png", {name: "ghost"}); });
    assertThrows(19, function () { window.add(type, undefined, 5); });
  });
  assertEqual([window.children.length, window.ghost], [0, undefined]);
});

test("ranges are set before their values", function () {
  var window = new Window("palette");
  [[["slider"], [0, 0, 100]],
   [["slider", undefined, 150, 0, 100], [100, 0, 100]],
   [["slider", undefined, 0, 150], [100, 100, 100]],
   [["scrollbar", undefined, -3, -5, 5], [-3, -5, 5]],
   [["progressbar", undefined, 50], [50, 0, 100]],
   [["progressbar", undefined, -5, -1], [0, 0, 0]],
   [["customBoundedValue"], [0, 0, 1]]].forEach(function (row) {
    var element = window.add.apply(window, row[0]);
    assertEqual([element.value, element.minvalue, element.maxvalue], row[1], row[0].join());
  });

  var progress = window.add("progressbar");
  progress.minvalue = 10;
  assertEqual(progress.minvalue, 0);
});

test("a scroll bar jumps by a fifth of its first range", function () {
  var window = new Window("palette");
  [[0, 100, 20], [0, 7, 1], [0, 4, 0], [-2e9, 2e9, 8e8]].forEach(function (row) {
    var bar = window.add("scrollbar", undefined, 0, row[0], row[1]);
    bar.maxvalue = 1000;
    assertEqual([bar.stepdelta, bar.jumpdelta], [1, row[2]]);
  });
});

test("a radio button clears only its own run", function () {
  var window = new Window("palette");
  var radios = [window.add("radiobutton"), window.add("radiobutton")];
  function values() { return radios.map(function (radio) { return radio.value; }); }
  radios[0].value = true;
  window.add("statictext");
  radios.push(window.add("radiobutton { value: true }"));
  assertEqual(values(), [true, false, true]);

  radios.push(window.add("radiobutton { value: true }"));
  radios[1].value = true;
  radios[0].value = false;
  assertEqual(values(), [false, true, false, true]);
});

test("only a toggling icon button has a value", function () {
  var window = new Window("palette");
  assertEqual(window.add("iconbutton", undefined, undefined, {toggle: true}).value, false);
  assertEqual(window.add("iconbutton", undefined, undefined, {toggle: false}).value, undefined);
});

test("resource text can choose the type within a class", function () {
  var window =
      new Window("palette { c: Custom { type: 'customButton', text: 'Go' }, " +
                 "t: TreeView { n: ListItem { type: 'node', i: ListItem { text: 'leaf' } } } }");
  assertEqual([window.c.text, window.c.value], ["Go", false]);
  assertEqual(window.t.items[0].items[0].text, "leaf");
});

test("a button that was chosen before it had a widget gets its role with it", function () {
  var dialog = new Window("dialog");
  var button = dialog.defaultElement = dialog.add("button", undefined, "Go");
  for (var run = 0; run < 2; ++run) {
    var chosen = null;
    probe.whileModal(function () {
      chosen = probe.widget(this).defaultButton;
      this.close();
    });
    dialog.show();
    assert(chosen === button);
  }
});

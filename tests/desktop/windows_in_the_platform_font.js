// The desktop host sets no font of its own: its windows, groups and workspace use the platform's.
#include "../widgets/support/scene.js"

test("the dialog font is the platform's when the host sets none", function () {
  var dialog = Wexel.applicationFonts.dialog;
  assertEqual([dialog.family, dialog.size], ["Lucida Grande", 13]);
  assert(Wexel.applicationFonts.palette === dialog, "palettes share it");
});

test("a script window shows its texts in that font", function () {
  var window = new Window("palette", "Fonts");
  var label = window.add("statictext", undefined, "Written in the dialog font");
  window.add("button", undefined, "OK");
  window.show();
  robot.settle();
  assertEqual(label.graphics.font.family, "Lucida Grande");
  assert(robot.count(label, 0x000000, 100) > 50, "the label shows");
  window.close();
});

test("the host's views and its workspace hold elements", function () {
  assertEqual([details.type, activity.parent.type], ["group", "application"]);
  var tab = Wexel.workspace.add("tab", "Fonts");
  assertEqual(tab.text, "Fonts");
  Wexel.workspace.remove(tab);
});

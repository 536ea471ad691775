#include "../harness/assert.js"

test("it describes the platform", function () {
  assertEqual([Wexel.version, Wexel.coreVersion, Wexel.frameworkName], ["4.5.6d", "1.2.3", "Memory"]);
  assertEqual([Window.version, Window.frameworkName], [Wexel.version, "Memory"]);
  assertEqual([Wexel.getResourceText("none"), Window.getResourceText("none")], ["", ""]);
  assertThrows(20, function () { Window.getResourceText(); });
  assertEqual(Wexel.workspaces["default"], Wexel.workspace);
  assertThrows(22, function () { new Wexel(); });
  assertThrows(22, function () { new Button(); });
});

test("a compatibility switch is set once", function () {
  Wexel.compatibility.someSwitch = true;
  var error = assertThrows(1, function () { Window.compatibility.someSwitch = false; });
  assertEqual([error.message, Wexel.compatibility.someSwitch], ["Cannot redefine someSwitch", true]);
});

function logLines() {
  return probe.readFile("~/trace.log").split("\n").slice(0, -1);
}

test("the log has numbered lines of the chosen kinds", function () {
  assertThrows(2, function () { Wexel.logFile = "~/trace.log"; });
  assertThrows(48, function () { Wexel.logFile = File("~"); });
  var window = new Window("palette");
  Wexel.logFile = File("~/trace.log");
  Wexel.enableLogging = 4;
  var button = window.add("button", undefined, "", {name: "go"});
  Wexel.enableLogging = 8;
  button.text = new Array(102).join("x");
  Wexel.logFile = null;
  Wexel.logFile = File("~/trace.log");
  Wexel.enableLogging = 16;
  button.notify();

  var lines = logLines();
  [/^1\[0\]: \d+\.\d{6} \[Button:[0-9A-F]+\] Created$/,
   /^2\[0\]: \S+ \[Button:\w+ 'go' W:\w+->\w+\] property 'text' = x{30} \.\.\. x{60}$/,
   /^1\[0\]: .*\] onClick event handler called$/,
   /^2\[0\]: .*\] onClick event not handled$/
  ].forEach(function (pattern, index) { assert(pattern.test(lines[index]), lines.join("\n")); });
  assertEqual(lines.length, 4);
});

test("the log has no password", function () {
  Wexel.enableLogging = 63;
  var window = new Window("palette { a: EditText { text: 'secret1', properties: { noecho: true } } }");
  var entry = window.add("edittext", undefined, "secret2", {noecho: true});
  entry.text = "secret3";
  probe.type(entry, "secret4");
  probe.selectText(entry, 0, 7);
  entry.textselection = "secret5";
  window.add("edittext").text = "public";

  var log = logLines().join("\n");
  assert(log.indexOf("secret") < 0 && log.indexOf("= public") > 0, log);
});

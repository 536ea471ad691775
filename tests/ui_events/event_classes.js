#include "../harness/assert.js"

var create = function (name) { return Wexel.events.createEvent(name); };

function read(event, names) {
  return names.split(" ").map(function (name) { return String(event[name]); }).join(" ");
}

function keyEvent(key, modifiers) {
  var event = create("KeyboardEvent");
  event.initKeyboardEvent("keydown", true, true, undefined, key, modifiers || "", 3);
  return event;
}

test("new events", function () {
  assertEqual(read(create("Event"), "type captures bubbles cancelable detail"),
              "event true false false undefined");
  assertEqual(read(create("UIEvent"), "type view detail"), " undefined 1");
  assertEqual(read(create("KeyboardEvent"), "type keyName keyIdentifier keyLocation shiftKey"),
              "keyboard undefined undefined 4294967295 undefined");
  assertEqual(read(create("MouseEvent"), "detail button relatedTarget shiftKey"),
              "1 undefined undefined false");
  assert(Math.abs(create("Event").timeStamp.getTime() - Date.now()) < 60000);
  assertThrows(19, function () { create("mouseevent"); });
  assertThrows(20, function () { create(); });
  assertThrows(20, function () { new Event(); });
});

test("class objects have the constants and nothing else", function () {
  assertEqual(read(UIEvent, "NOT_DISPATCHING BUBBLING_PHASE type detail"),
              "0 3 undefined undefined");
  assertEqual(read(create("KeyboardEvent"), "AT_TARGET DOM_KEY_LOCATION_NUMPAD"), "2 3");
  assertEqual(typeof MouseEvent, "undefined");
});

test("what was set before a bad argument stays set", function () {
  var event = new UIEvent("first", true, false, "view", 7);
  assertThrows(41, function () { event.initUIEvent("second", false, true, undefined, 1.5); });
  assertEqual(read(event, "type bubbles cancelable view detail"), "second false true view 7");

  event = create("KeyboardEvent");
  assertThrows(20, function () { event.initEvent("keyup", true, true); });
  assertEqual(read(event, "type bubbles detail"), "keyup true 0");
});

test("keys are identified by name or by character", function () {
  [["a", "A U+0041"], [0x61, "A U+0041"], ["1", "1 U+0021"], ["Tab", "Tab U+0009"],
   ["Delete", "Delete U+007F"], ["Num Lock", "Num Lock NumLock"], ["f5", "F5 F5"],
   ["Plus", "Plus undefined"], ["nothing", "undefined undefined"]].forEach(function (row) {
    assertEqual(read(keyEvent(row[0]), "keyName keyIdentifier"), row[1]);
  });
});

test("modifiers of a key, except of a modifier key itself", function () {
  var names = "ctrlKey altKey shiftKey metaKey keyLocation";
  var event = keyEvent("CapsLock", "AltGraph Win NumLock");
  assertEqual(read(event, names), "false true false true 3");
  assertEqual(["Meta", "control", "NumLock", "CapsLock", "Hyper"].map(function (name) {
    return String(event.getModifierState(name));
  }).join(), "true,false,true,false,undefined");
  assertEqual(read(keyEvent("Shift", "Shift"), names), "undefined undefined undefined undefined 3");
});

test("a mouse event takes as many arguments as it is given", function () {
  var window = new Window("palette");
  var event = create("MouseEvent");
  var names = "detail screenX screenY clientX clientY ctrlKey altKey shiftKey metaKey button";
  event.initMouseEvent("click", true, true, window, 2, -1, 2, 3, 4, true, false, true, false, 2,
                       window);
  assertEqual(read(event, names), "2 -1 2 3 4 true false true false 2");
  assert(event.view === window && event.relatedTarget === window);

  event.initMouseEvent("click", true, true, window, 1, 9);
  assertEqual(read(event, names), "1 9 2 3 4 false false false false 2");
});

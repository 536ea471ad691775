// What the tests of real widgets share.
#include "../../harness/assert.js"

var log = [];

// A handler that writes `entry` into the log.
function note(entry) {
  return function () { log.push(entry); };
}

// Compares the log, and empties it.
function assertLog(expected, label) {
  assertEqual(log.splice(0), expected, label);
}

// Logs the events of these types that reach `element`, as "type" or "type:name of the target".
function listen(element, types) {
  types.forEach(function (type) {
    element.addEventListener(type, function (event) {
      var name = event.target.properties && event.target.properties.name;
      log.push(name ? type + ":" + name : type);
    });
  });
}

// Shows a palette with what `fill` adds, hands it to `body`, and hides it.
function withPalette(name, fill, body) {
  test(name, function () {
    var window = new Window("palette", name, undefined, {resizeable: true});
    fill(window);
    window.show();
    robot.settle();
    log = [];
    body(window);
    window.hide();
  });
}

// Runs the dialog while `user` works it, and answers its result.
function runDialog(dialog, user) {
  robot.whenIdle(user);
  return dialog.show();
}

function toArray(bounds) {
  return [bounds[0], bounds[1], bounds[2], bounds[3]];
}

#include "../../harness/assert.js"

// A message with these properties, callbacks included.
function message(properties) {
  var made = new Parleyn();
  for (var name in properties) made[name] = properties[name];
  return made;
}

// The limit is only there to end a test that has failed.
function pumpUntil(condition) {
  for (var deadline = Date.now() + 120000; !condition(); Parleyn.pump()) {
    assert(Date.now() < deadline, "waited in vain for " + condition);
  }
}

// The result or the error text that `target` answers.
function ask(target, body, launchParameters) {
  var answer;
  function keep(reply) { answer = reply.body; }
  assert(message({target: target, body: body, onResult: keep, onError: keep}).send(120, launchParameters));
  return answer;
}

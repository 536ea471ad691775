#include "messages.js"

// Two of these run at once. Each counts its serial numbers from the same start, so that a request
// of one meets a pending request of the other under the same number.
var names = ["morvane-3.0", "morvane_1-3.0"];
var probe = message({target: "nobody", body: "1"});
probe.send();
var peer = names[1 - names.indexOf(probe.sender)];

var usual = Parleyn.onReceive;
Parleyn.onReceive = function (pn) { return pn.type === "Echo" ? pn.body : usual(pn); };

var go = false;
print("ready");
pumpUntil(function () { return go; });

var large = new Array(1024 * 1024 / 8 + 1).join("\u20ac\\\n;ab");
var pending = 0, failures = [], peerIsDone = false;

function expect(properties, callback, check) {
  var request = message(properties);
  request.target = peer;
  request.timeout = 120;
  request["onTimeout" + (properties.type || "")] = function () { failures.push("timed out"); };
  request[callback] = function (reply) {
    if (!check(reply)) failures.push(callback + " got " + reply.body.slice(0, 80));
    --pending;
  };
  ++pending;
  assert(request.send());
}

for (var round = 0; round < 3; ++round) {
  expect({body: "6 * 7"}, "onResult", function (reply) { return reply.body === "42" && reply.sender === peer; });
  expect({body: "new Parleyn('mailto:x')"}, "onError", function (reply) { return reply.headers["Error-Code"] === "19"; });
  expect({type: "Echo", body: large}, "onResultEcho", function (reply) { return reply.body === large; });
}
pumpUntil(function () { return pending === 0; });
assertEqual(failures, []);

message({target: peer, body: "peerIsDone = true"}).send();
pumpUntil(function () { return peerIsDone; });

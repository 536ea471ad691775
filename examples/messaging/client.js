// Talks to server.js, which must be running:
//
//   ./run examples/messaging/client.js

function messageToServer(body, type) {
  var message = new Parleyn();
  message.target = "morvane-3.0";
  message.body = body;
  if (type) message.type = type;
  return message;
}

// A script is evaluated over there. With a number of seconds, send() waits for the replies.
var sum = messageToServer("6 * 7");
sum.onResult = function (reply) { print("6 * 7 is ", reply.body); };
sum.onTimeout = function () { print("no answer"); };
sum.send(10);

// The callbacks of a custom type end in its name.
var shout = messageToServer("hello", "Shout");
shout.onResultShout = function (reply) { print("shout: ", reply.body); };
shout.send(10);

// What the script throws comes back as an error.
var failing = messageToServer("order('tea')");
failing.onError = function (reply) { print("error ", reply.headers["Error-Code"], ": ", reply.body); };
failing.send(10);

var large = messageToServer(new Array(1024 * 1024 + 1).join("x"), "Echo");
large.onResultEcho = function (reply) { print(reply.body.length, " characters came back"); };
large.send(10);

// Answers other applications. Start it first, then client.js in a second terminal:
//
//   ./run --serve examples/messaging/server.js
//
// The first application to start is called "morvane-3.0", the next "morvane_1-3.0", and so on.

// By default every message is evaluated as a script. This adds two message types of our own.
var evaluate = Parleyn.onReceive;

Parleyn.onReceive = function (message) {
  switch (message.type) {
    case "Shout": return message.body.toUpperCase();
    case "Echo": return message.body;
    default: return evaluate(message);
  }
};

function order(item) {
  throw new Error(item + " is out of stock");
}

print("Serving; press Ctrl-C to stop.");

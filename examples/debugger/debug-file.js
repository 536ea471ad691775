// A small debugger: runs FILE in an application that serves messages, stops at a line of it,
// shows the variables of its frame and its caller's, steps, evaluates EXPRESSION there, and lets
// the file run to its end.
//
//   ./run --serve                                                  # in one terminal
//   ./run examples/debugger/debug-file.js FILE LINE [EXPRESSION]  # in another
//
// FILE is a full path; the application reads it itself.

var backend = "morvane-3.0#fdtk";    // the debugger link of the first application that started
var engine = "MVEngine";
var notifications = [];

// A message can be read only while its handler runs, so handlers keep what they need.
function keep(message) {
  var kept = {type: message.type, body: message.body, headers: {}};
  for (var name in message.headers) kept.headers[name] = message.headers[name];
  return kept;
}

// Breaks and frames come back as "Debug" messages to the sender of the first request.
var evaluate = Parleyn.onReceive;
Parleyn.onReceive = function (message) {
  if (message.type !== "Debug") return evaluate(message);
  notifications.push(keep(message));
};

function waitFor(condition) {
  for (var deadline = Date.now() + 60000; !condition(); Parleyn.pump()) {
    if (Date.now() > deadline) throw new Error("no answer from " + backend);
  }
}

// Sends a request; `done` receives what is kept of the reply, which is an error or a result.
function post(headers, body, done) {
  var request = new Parleyn();
  request.target = backend;
  request.type = "Debug";
  request.body = body || "";
  request.headers.ProtocolVersion = "3.92.112";
  request.headers.Engine = engine;
  for (var name in headers) request.headers[name] = headers[name];
  request.onResult = function (reply) { done(keep(reply)); };
  request.onError = function (reply) {
    var kept = keep(reply);
    kept.failed = true;
    done(kept);
  };
  if (!request.send()) throw new Error("cannot reach " + backend);
}

// Sends a request and waits for its reply's text.
function ask(headers, body) {
  var reply = null;
  post(headers, body, function (answer) { reply = answer; });
  waitFor(function () { return reply !== null; });
  if (reply.failed) throw new Error(reply.headers["Error-Code"] + ": " + reply.body);
  return reply.body;
}

function command(name, body) { return ask({Command: name}, body); }

// The next notification that `wanted` (a list of commands) names. Others that come first, such as
// the Print of a line that the file printed, are passed over.
function take(wanted) {
  while (notifications.length > 0) {
    var note = notifications.shift();
    if (wanted.indexOf(note.headers.Command) >= 0) return note;
  }
  return null;
}

function nextNotification(wanted) {
  var note = null;
  waitFor(function () { return (note = take(wanted)) !== null; });
  return note;
}

// The file may also end, or fail, before it stops again: then its reply is there instead.
var result = null;
function nextBreak() {
  var stop = null;
  waitFor(function () { return (stop = take(["Break", "Error"])) !== null || result !== null; });
  return stop;
}

function showResult() {
  waitFor(function () { return result !== null; });
  if (result.failed) throw new Error("the file failed: " + result.body);
  print("The file answered the ", fields(result.body).join(" "));
}

// Splits a line of a reply at the commas that are not written "\,", and reads each field's
// backslashes.
function fields(line) {
  var found = [""];
  for (var i = 0; i < line.length; ++i) {
    var c = line[i];
    if (c === "\\") {
      var next = line[++i];
      found[found.length - 1] += next === "n" ? "\n" : next;
    } else if (c === ",") {
      found.push("");
    } else {
      found[found.length - 1] += c;
    }
  }
  return found;
}

// The Variables reply has a line TYPE,NAME,VALUE for each variable of the chosen frame.
function showVariables(label) {
  var lines = command("Variables", "").split("\n").filter(Boolean);
  print(label, ": ", lines.map(function (line) {
    var variable = fields(line);
    return variable[1] + " = " + variable[2];
  }).join("; "));
}

// A break names the file and line; its body has a line for each frame, innermost first.
// Answers the number of frames, 0 when the file ended instead.
function showBreak() {
  var stop = nextBreak();
  if (stop === null) {
    if (!result.failed) print("The file ran to its end without stopping there");
    return 0;
  }
  var frames = stop.body.split("\n").slice(0, Number(stop.headers.Frames));
  print("Stopped at line ", Number(stop.headers.CurrentLine) + 1, " of ",
        stop.headers.ScriptID.split("/").pop(), ", in ",
        frames.map(function (frame) { return frame.split(" (")[0]; }).join(" < "));
  return frames.length;
}

if (args.length < 2 || args.length > 3) {
  throw new Error("Usage: debug-file.js FILE LINE [EXPRESSION]");
}
var file = args[0], line = args[1], expression = args[2];

print("Engines: ", command("Connect").split("\n").filter(Boolean).join(", "));
var breakpoint = '<breakpoints engine="' + engine + '"><breakpoint file="' + file + '" line="' +
                 line + '"/></breakpoints>';
ask({}, breakpoint);

// An Eval that names a file and has no body runs the file; DebugLevel 1 lets it stop.
post({Command: "Eval", ScriptID: file, DebugLevel: "1"}, "", function (reply) { result = reply; });
var frames = showBreak();
if (frames > 0) {
  showVariables("Frame 0");
  if (frames > 1) {
    command("SwitchFrame", "1");
    nextNotification(["Frame"]);
    showVariables("Frame 1");
  }
  command("StepOver");
  // Values come as TYPE,TEXT.
  if (showBreak() > 0 && expression) {
    print(expression, " is ", fields(command("Eval", expression)).join(" "));
  }
  if (result === null) command("Continue");
}
showResult();

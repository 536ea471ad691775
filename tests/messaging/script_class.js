#include "scripts/messages.js"

var self = "morvane-3.0";

test("a message to this application is evaluated at the next pump", function () {
  assertEqual(message({target: self, body: "evaluated = true"}).send(), true);
  assertEqual(typeof evaluated, "undefined");
  assertEqual([Parleyn.pump(), evaluated, new Parleyn().pump()], [true, true, false]);
});

test("each reply goes to its callback, which sees it as a script message", function () {
  var log = [];
  function note(kind) { return function (reply) { log.push(kind + " " + reply.type + " " + reply.body); }; }
  var request = message({target: "MORVANE-3.0", body: "'\u00e4' + 1", onReceived: note("received"),
                         onResult: note("result"), onError: note("error"), onTimeout: note("timeout")});
  assertEqual(request.send(60), true);
  assertEqual([request.target, request.sender], [self, self]);
  request.body = "throw new Error('broken')";
  assertEqual(request.send(60), true);
  assertEqual(log.slice(0, 2), ["received Faldra '\u00e4' + 1", "result Faldra \u00e41"]);
  assert(log.length === 4 && /^error Faldra .*broken/.test(log[3]), log.join("\n"));
});

test("failures to send come back as error 59", function () {
  [["", "INVALID SPECIFIER"], ["two\nlines", "CAN'T STREAM MESSAGE TO STRING"],
   ["absent-1.0", "TARGET COULD NOT BE LAUNCHED"]].forEach(function (row) {
    var heard;
    var request = message({target: row[0], body: "1", onError: function (reply) {
      heard = [reply.body, reply.headers["Error-Code"]];
    }});
    assertEqual(request.send(60), false);
    assertEqual(heard, ["ERROR: " + row[1], "59"]);
  });
  assertEqual(message({target: self}).send(), false, "an empty script");
  assertEqual(message({target: self, body: "1", sender: "no endpoint"}).send(), undefined);
});

test("a script's backslashes travel doubled", function () {
  var request = message({target: self, body: "travelled = pn.body // \\"});
  request.send();
  Parleyn.pump();
  assertEqual([request.body.slice(-2), travelled.slice(-3)], [" \\", " \\\\"]);
  assertEqual(ask(self, "pn.sendResult(String.fromCharCode(92)); 'too late'"), "\\\\");
  assertEqual(ask(self, "String.fromCharCode(92)"), "\\");
});

test("a custom type has callbacks of its own", function () {
  var heard = [];
  message({target: self, type: "Sum", body: "1 + 2 // \\",
           onResult: function () { heard.push("plain"); },
           onResultSum: function (reply) { heard.push(reply.body); }}).send(60);
  assertEqual(heard, ["3"]);
});

test("headers are what was written, newest first", function () {
  var request = message({target: self, body: "pn.headers.Type + pn.headers.Count"});
  var headers = request.headers;
  headers.Type = "x";
  headers.Count = 1;
  headers.Type = "y";
  assertEqual([headers.absent, String(headers), JSON.stringify(headers)],
              [undefined, "[object ParleynHeaders]", '{"Count":"1","Type":"y"}']);
  assertEqual(Object.keys(headers), ["Count", "Type"]);
  assert(request.headers === headers);
  assertThrows(46, function () { request.headers = {}; });

  var answer;
  request.onResult = function (reply) { answer = reply.body; };
  request.send(60);
  assertEqual(answer, "y1");
});

test("what a script keeps of a handler's message is empty afterwards", function () {
  var request = message({target: self, body: "kept = pn; keptHeaders = pn.headers; 1"});
  request.headers.Mark = "here";
  request.send(60);
  assertEqual([kept.body, kept.sender, keptHeaders.Mark], ["", "", undefined]);
  keptHeaders.Mark = "again";
  assertEqual(kept.headers.Mark, "again");
});

test("a callback survives a pump that ends its own exchange", function () {
  var inner;
  message({target: self, body: "'outer'", onResult: function (reply) {
    inner = ask(self, "'inner'") + " " + reply.body;
  }}).send(60);
  assertEqual(inner, "inner outer");
});

test("a reply that nobody awaits goes to the class", function () {
  var stray;
  Parleyn.onResult = function (reply) { stray = reply.body; };
  message({target: self, type: "Result", body: "throw 'evaluated'"}).send();
  Parleyn.pump();
  assertEqual(stray, "throw 'evaluated'");
});

test("a URL gives the target, the body and headers", function () {
  var targets = {"/": "", "/app": "app", "/app/": "app", "/app/sub/more": "app#sub", "/app//x": "app#x", "//app/sub": "app/sub"};
  for (var path in targets) assertEqual(new Parleyn("orvex-parleyn://host" + path).target, targets[path], path);

  var made = new Parleyn("orvex-parleyn:///app?a=1=2&flag&body=x%20y&&z=1&w=2");
  assertEqual([made.body, made.headers.a, made.headers.flag, made.headers.z], ["x%20y", "1=2", "", "1&w=2"]);
  assertEqual(new Parleyn("https://host/app?body=x").body, "");
  assertThrows(19, function () { new Parleyn("mailto:x"); });
  assertThrows(-28, function () { new Parleyn(""); });
});

test("the class tells what runs", function () {
  assertEqual([Parleyn.isRunning(self), Parleyn.isRunning("absent"), Parleyn.isRunning("")], [true, false, false]);
  assertEqual([Parleyn.launch("absent"), Parleyn.launch(self)], [false, false]);
  assertThrows(20, function () { Parleyn.launch(); });
  assertThrows(20, function () { Parleyn.isRunning(); });
  assertThrows(20, function () { new Parleyn().sendResult(); });
});

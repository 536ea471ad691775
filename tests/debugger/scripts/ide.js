// A script IDE, as far as the tests need one: it sends "Debug" requests to the back end of the
// application under test and keeps the notifications that come back.
#include "../../messaging/scripts/messages.js"

var backend = "morvane-3.0#fdtk";
var engineName = "MVEngine";

var notes = [];
var answerNotes = null;  // a function that answers a notification, or throws to fail it
var usualReceive = Parleyn.onReceive;
Parleyn.onReceive = function (pn) {
  if (pn.type !== "Debug") return usualReceive(pn);
  var note = {body: pn.body, headers: {}};
  for (var name in pn.headers) note.headers[name] = pn.headers[name];
  notes.push(note);
  if (answerNotes) answerNotes(note);
};

// Sends a request; `done` gets {ok, body} once it is answered.
function post(headers, body, done) {
  var request = message({target: backend, type: "Debug", body: body || ""});
  for (var name in headers) request.headers[name] = headers[name];
  request.onResult = function (reply) { done({ok: true, body: reply.body}); };
  request.onError = function (reply) { done({ok: false, body: reply.body, code: reply.headers["Error-Code"]}); };
  assert(request.send(), "could not send " + JSON.stringify(headers));
}

// The answer of a request, waited for.
function ask(headers, body) {
  var answer = null;
  post(headers, body, function (reply) { answer = reply; });
  pumpUntil(function () { return answer !== null; });
  return answer;
}

function command(name, headers, body) {
  var all = {Command: name, ProtocolVersion: "3.92.112", Engine: engineName};
  for (var key in headers) all[key] = headers[key];
  return ask(all, body);
}

function xml(text) { return ask({}, text); }

// The next notification, waited for.
function nextNote() {
  pumpUntil(function () { return notes.length > 0; });
  return notes.shift();
}

// Starts an evaluation that may stop at breaks; its answer arrives later.
function startEval(source, headers) {
  var pending = {answer: null};
  var all = {Command: "Eval", ProtocolVersion: "3.92.112", Engine: engineName, ScriptID: "under-test"};
  for (var key in headers) all[key] = headers[key];
  post(all, source, function (reply) { pending.answer = reply; });
  return pending;
}

function finish(pending) {
  pumpUntil(function () { return pending.answer !== null; });
  return pending.answer;
}

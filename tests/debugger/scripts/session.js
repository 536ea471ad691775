// An IDE session against a running application, in the header form and then in the XML form.
#include "ide.js"

function headerNote(command) {
  var note = nextNote();
  assertEqual(note.headers.Command, command, "notification");
  assertEqual(note.headers.Engine, engineName);
  return note;
}

function expectReply(answer, body, label) {
  assert(answer.ok, (label || "reply") + " failed: " + answer.body);
  assertEqual(answer.body, body, label);
}

// The program under test; the numbers of its lines matter.
var program = [
  "var total = 0;",                        // 1
  "function inner(n) {",                   // 2
  "  var doubled = n * 2;",                // 3
  "  return doubled;",                     // 4
  "}",                                     // 5
  "function outer(k) {",                   // 6
  "  var local = k + 1;",                  // 7
  "  var got = inner(local);",             // 8
  "  return got + local;",                 // 9
  "}",                                     // 10
  "outer(3);"].join("\n");                 // 11

// Connecting and evaluating.
expectReply(command("Connect", {}), "MVEngine\n", "Connect");
var info = command("GetInfo", {}).body.split("\n");
assertEqual([info[0], info[1].split(",").length, info[2]], ["3.92.112", 37, ""]);
expectReply(command("Eval", {}, "1+1"), "number,2", "Eval");
// What a script prints reaches the IDE as well as the application's output.
expectReply(command("Eval", {}, "print('one, ', 2); 3"), "number,3", "a script that prints");
assertEqual(headerNote("Print").body, "one, 2\n", "printed");
expectReply(command("Eval", {}, "'a,b\\\\c\\n'"), "string,a\\,b\\\\c\\n", "escaped result");
var long = command("Eval", {}, "new Array(70001).join('x')").body;
assertEqual([long.length, long.slice(-4)], ["string,".length + 60003, "x..."], "a long result is cut");
// Script files that the IDE names; args[0] is a folder that holds them.
expectReply(command("Eval", {ScriptID: args[0] + "/answer.js"}), "number,42", "a UTF-8 file");
assertEqual(command("Eval", {ScriptID: "(anonymous)"}).code, "32", "a script without a file");
// Both forms read a file alike, also one that is not UTF-8, and compile its includes alike: beside
// the file, and beside the file that ran.
var includer = args[0] + "/included/includes.js";
var latin1 = args[0] + "/latin1.js";
function fileXML(root, file, source) {
  return xml("<" + root + ' engine="MVEngine" file="' + file + '">' +
             (source ? "<source>" + source + "</source>" : "") + "</" + root + ">");
}
function includingXML(root, source) { return fileXML(root, includer, source); }
var includingSource = '#include "parts/half.js"\nhalf + 1';
[[command("Eval", {ScriptID: latin1}), "string,caf\u00e9"],
 [fileXML("eval", latin1), '<result type="string">caf\u00e9</result>'],
 [command("Eval", {ScriptID: includer}), "number,42"],
 [command("Eval", {ScriptID: includer}, includingSource), "number,22"],
 [ask({Command: "RunFile", ProtocolVersion: "3.92.112", Engine: engineName, File: includer}), "number,42"],
 [includingXML("eval"), '<result type="number">42</result>'],
 [includingXML("eval", includingSource), '<result type="number">22</result>'],
 [includingXML("execute"), '<result type="number" engine="MVEngine">42</result>'],
 [includingXML("execute", includingSource), '<result type="number" engine="MVEngine">22</result>']
].forEach(function (row, index) { expectReply(row[0], row[1], "files " + index); });
// The folder of a file that runs is searched for its includes while it runs, and no longer.
assertEqual(command("GetScripts", {}).body.indexOf(args[0]), -1, "the include path after a file");
var unknownXML = xml('<NoSuchCommand engine="MVEngine"/>');
assert(!unknownXML.ok && unknownXML.code === "32", "the engine refuses an unknown root: " + JSON.stringify(unknownXML));
var unknown = command("NoSuchCommand", {});
assert(!unknown.ok && unknown.code === "32", "an unknown command is error 32: " + JSON.stringify(unknown));
var malformed = xml("<breakpoints engine='MVEngine'><breakpoint");
assert(!malformed.ok && malformed.body.length > 0, "malformed XML is an error: " + JSON.stringify(malformed));

// Requests that the back end or the engine answers without running anything.
[[command("PutScript", {ScriptID: "kept"}, "1"), ""],
 [command("User", {}, "anything"), ""],
 [command("ToFront", {ID: "7"}), '<tofront id="7" engine="MVEngine"/>'],
 [command("GetTOC", {}), '<map engine="MVEngine"/>'],
 [command("GetClassInfo", {}), '<package engine="MVEngine"/>'],
 [xml('<get-package engine="MVEngine"/>'), '<package engine="MVEngine"/>'],
 [xml('<execute engine="MVEngine" file="f.js"><source>4 * 4</source></execute>'),
  '<result type="number" engine="MVEngine">16</result>']
].forEach(function (row, index) { expectReply(row[0], row[1], "answered alone " + index); });
expectReply(ask({Command: "RunFile", ProtocolVersion: "3.92.112", Engine: engineName, File: "f.js"}, "3 * 3"),
            "number,9", "RunFile in a named engine");

// What a command needs of its engine: one found by its name, the one that waits at a break, or
// none. Those that need one answer error 32 without it; the others answer for any name.
var nobody = {Engine: "nobody"};
var refusedNobody = "Cannot execute: nobody (error 32)", refusedOwn = "Cannot execute: MVEngine (error 32)";
[[command("Eval", nobody, "1"), refusedNobody],
 [command("Variables", nobody), refusedNobody],
 [command("GetScripts", nobody), refusedNobody],
 [command("RunFile", {Engine: "nobody", File: "f.js"}, "1"), refusedNobody],
 [command("get-breakpoints", nobody), refusedNobody],
 [xml('<breakpoints engine="nobody"/>'), refusedNobody],
 [xml('<eval engine="nobody"><source>1</source></eval>'), refusedNobody],
 [command("SwitchFrame", nobody, "0"), refusedNobody],
 [command("Continue", nobody), refusedNobody],
 [command("Continue", {}), refusedOwn],
 [xml('<continue engine="MVEngine"/>'), refusedOwn],
 [command("GetScript", {ScriptID: "under-test"}), "Cannot execute (error 32)"]
].forEach(function (row, index) {
  var answer = row[0];
  assert(!answer.ok && answer.code === "32", "needs an engine " + index + ": " + JSON.stringify(answer));
  assertEqual(answer.body, row[1], "needs an engine " + index);
});
[[command("GetTOC", nobody), '<map engine="nobody"/>'],
 [command("ToFront", {Engine: "nobody", ID: "3"}), '<tofront id="3" engine="nobody"/>'],
 [xml('<get-map engine="nobody"/>'), '<map engine="nobody"/>'],
 [command("ProfilerData", nobody), ""],
 [command("PutScript", nobody, "1"), ""],
 [xml('<put-script engine="nobody" id="kept"><source>1</source></put-script>'), ""],
 [command("User", nobody), ""],
 [command("get-breakpoints", {}), ""],
 [command("Connect", nobody), "MVEngine\n"]
].forEach(function (row, index) { expectReply(row[0], row[1], "needs no engine " + index); });
assertEqual(ask({Command: "GetInfo"}).body.split("\n")[0], "3.92.112", "GetInfo without an engine");

// As many breakpoints as anyone likes.
var many = "";
for (var line = 1; line <= 300; ++line) many += '<breakpoint file="elsewhere.js" line="' + line + '"/>';
// Lines that no file has are dropped.
many += '<breakpoint file="elsewhere.js" line="0"/><breakpoint file="elsewhere.js" line="1e20"/>';
var kept = xml('<breakpoints engine="MVEngine">' + many + '<breakpoint file="under-test" line="8"/></breakpoints>');
assertEqual(kept.body.split("<breakpoint ").length - 1, 301, "breakpoints kept");

// A breakpoint, a step into a call, the variables of two frames, and a change to an outer one.
var run = startEval(program, {DebugLevel: "1"});
var stop = headerNote("Break");
assertEqual([stop.headers.ScriptID, stop.headers.CurrentLine, stop.headers.Frames, stop.headers.Frame],
            ["under-test", "7", "2", "0"], "at the breakpoint");
assertEqual(stop.body.split("\n")[0], "outer (under-test:8)");
assert(stop.body.indexOf("\n\n" + program) > 0, "the break carries the source");

expectReply(command("GetScript", {ScriptID: "morvane-3.0:under-test"}), program, "GetScript");
expectReply(xml('<get-script engine="MVEngine" id="morvane-3.0:under-test"/>'),
            '<script id="morvane-3.0:under-test" engine="MVEngine">' + program + "</script>", "get-script");
// At a break too, in the frame of the break.
expectReply(command("Eval", {ScriptID: includer}), "number,42", "includes at a break");
expectReply(includingXML("eval", '#include "parts/half.js"\nhalf + k'), '<result type="number">24</result>',
            "XML includes at a break");
expectReply(command("Variables", {MaxArrayElements: "2", Exclude: "length"}, "[1, 'a,b', 3]"),
            "number,0,1\nstring,1,a\\,b\n", "an array's first elements");
expectReply(command("StepInto", {}), "", "StepInto");
stop = headerNote("Break");
assertEqual([stop.headers.CurrentLine, stop.headers.Frames], ["2", "3"], "stepped into inner");
expectReply(command("Variables", {}, ""), "number,n,4\nundefined,doubled,undefined\n", "inner's variables");

// A frame that is no number is the innermost.
expectReply(command("SwitchFrame", {}, "outer"), "", "SwitchFrame");
assertEqual(headerNote("Frame").headers.Frame, "0", "no frame number");
expectReply(command("SwitchFrame", {}, "1"), "", "SwitchFrame");
var frame = headerNote("Frame");
assertEqual([frame.headers.ScriptID, frame.headers.CurrentLine, frame.headers.Frames, frame.headers.Frame],
            ["under-test", "7", "3", "1"], "the outer frame");
expectReply(command("Variables", {}, ""), "number,k,3\nnumber,local,4\nundefined,got,undefined\n", "outer's variables");
expectReply(command("Eval", {}, "local = 40"), "number,40", "changing outer's variable");

expectReply(command("StepOver", {}), "", "StepOver");
stop = headerNote("Break");
assertEqual([stop.headers.CurrentLine, stop.headers.Frames], ["3", "3"], "stepped over in inner");
expectReply(command("StepOut", {}), "", "StepOut");
stop = headerNote("Break");
assertEqual([stop.headers.CurrentLine, stop.headers.Frames], ["7", "2"], "stepped out to outer");
expectReply(command("Continue", {}), "", "Continue");
expectReply(finish(run), "number,48", "the changed variable counted");

// An error that no script catches, whose message has two line feeds.
run = startEval('function boom() {\n  throw new Error("one\\ntwo\\nthree");\n}\nboom();', {DebugLevel: "1", ScriptID: "boom"});
stop = headerNote("Error");
assertEqual([stop.headers.ScriptID, stop.headers.CurrentLine], ["boom", "1"], "at the throw");
assert(/^one\\ntwo\\nthree/.test(stop.headers.ErrorMessage), "one line: " + stop.headers.ErrorMessage);
assert(stop.headers.ErrorCode.length > 0, "error code");
expectReply(command("Continue", {}), "", "Continue after the error");
var failed = finish(run);
assert(!failed.ok && failed.body.indexOf("three") >= 0, "the error reaches the IDE: " + JSON.stringify(failed));

// A debugger statement.
run = startEval("var d = 1;\ndebugger;\nd + 1;", {DebugLevel: "1", ScriptID: "statement"});
stop = headerNote("Break");
assertEqual(stop.headers.ScriptID, "statement");
expectReply(command("Continue", {}), "", "Continue after debugger");
expectReply(finish(run), "number,2", "after the debugger statement");

// Where a script waits: at a debugger statement, at a breakpoint and after a step, where the engine
// stops between two instructions. Each start gives the script and what its run answers.
var waits = [
  {script: "debugger;\n'went on'", headers: {DebugLevel: "1", ScriptID: "statement"},
   answer: "string,went on"},
  {script: program, headers: {DebugLevel: "1"}, answer: "number,12"},
  {script: program, headers: {DebugLevel: "1"}, answer: "number,12", then: function () {
    expectReply(command("StepOver", {}), "", "StepOver");
    headerNote("Break");
  }}];
function waitAt(place) {
  var started = startEval(place.script, place.headers);
  headerNote("Break");
  if (place.then) place.then();
  return started;
}

// An evaluation at a break that never ends: Halt or Stop ends it, and the script that waits with
// it, with that command's code; in either form.
var headerEval = function (done) {
  post({Command: "Eval", ProtocolVersion: "3.92.112", Engine: engineName}, "for (;;) {}", done);
};
var xmlEval = function (done) {
  post({}, '<eval engine="MVEngine"><source>for (;;) {}</source></eval>', done);
};
[[headerEval, function () { return command("Halt", {}); }, "-34"],
 [headerEval, function () { return command("Stop", {}); }, "14"],
 [xmlEval, function () { return xml('<halt engine="MVEngine"/>'); }, "-34"]].forEach(function (end) {
  waits.forEach(function (place, index) {
    run = waitAt(place);
    var endless = null;
    end[0](function (reply) { endless = reply; });
    expectReply(end[1](), "", "an end during an evaluation at a break " + index);
    pumpUntil(function () { return endless !== null; });
    assertEqual([endless.code, finish(run).code], [end[2], end[2]], "ended at a break " + index);
  });
});

// An evaluation at a break that runs out of its time ends alone; the script waits on.
waits.forEach(function (place, index) {
  run = waitAt(place);
  var timedOut = command("Eval", {ScriptTimeout: "100"}, "for (;;) {}");
  assertEqual(timedOut.code, "-34", "time-out at a break " + index + ": " + JSON.stringify(timedOut));
  expectReply(command("Eval", {}, "1+1"), "number,2", "still at the break " + index);
  expectReply(command("Continue", {}), "", "Continue after the time-out");
  expectReply(finish(run), place.answer, "the script outlives its evaluation's time-out " + index);
});

// True hit counts.
expectReply(command("Eval", {Profiling: "1", ScriptID: "counted"},
                    "var s = 0;\nfor (var i = 0; i < 5; i++) {\n  s += i;\n}\ns;"), "number,10", "profiled run");
var profile = command("ProfilerData", {}).body.split("\n");
var body = profile.filter(function (row) { return row.indexOf("3,") === 0; });
assertEqual(body.length, 1, "one row for the loop's body in " + profile);
assertEqual(body[0].split(",")[2], "5", "hits of the loop's body");
assertEqual(profile[0].split(",").slice(3), ["global", "counted"], "the first row names the file");
assertEqual(profile[1].split(",").length, 4, "later rows of the file do not");
expectReply(command("ProfilerData", {}), "", "the kept list is given out once");
expectReply(command("ProfilerData", {Engine: "nobody"}), "", "no profile of an unknown engine");

// A busy engine, and an endless loop that Halt ends; the next script runs normally.
run = startEval("for (;;) {}", {ScriptID: "endless"});
pumpUntil(function () {
  var busy = command("Eval", {}, "1");
  if (busy.ok) return false;
  assert(busy.body.indexOf("ENGINE BUSY") >= 0, "busy: " + busy.body);
  return true;
});
expectReply(command("Halt", {}), "", "Halt");
var halted = finish(run);
assert(!halted.ok && halted.code === "-34", "halted: " + JSON.stringify(halted));
expectReply(command("Eval", {}, "1+1"), "number,2", "after Halt");
var stopped = command("Eval", {ScriptTimeout: "100"}, "for (;;) {}");
assert(!stopped.ok && stopped.code === "-34", "time-out: " + JSON.stringify(stopped));
run = startEval("for (;;) {}", {ScriptID: "endless"});
pumpUntil(function () { return command("Stop", {}).ok; });
assertEqual(finish(run).code, "14", "Stop ends the script");

// A script of the application's own that the IDE halts; the next one is not halted with it.
expectReply(ask({Command: "RunFile", ProtocolVersion: "3.92.112"}, "for (;;) {}"), "", "RunFile");
pumpUntil(function () { return command("Halt", {}).ok; });
pumpUntil(function () {
  return ask({Command: "RunFile", ProtocolVersion: "3.92.112"},
             "for (var i = 0; i < 3000000; ++i); finished = 'yes'").ok;
});
pumpUntil(function () { return command("Eval", {}, "typeof finished").body === "string,string"; });

// The XML form.
var engines = xml('<connect/>');
assert(engines.ok && /^<engines engine=""><engine name="MVEngine" state="active"\/><\/engines>$/.test(engines.body),
       "connect: " + engines.body);
expectReply(xml('<eval engine="MVEngine"><source>6 * 7</source></eval>'),
            '<result type="number">42</result>', "eval");
expectReply(xml('<eval engine="MVEngine"><source>print("x &lt; y"); 1</source></eval>'),
            '<result type="number">1</result>', "eval that prints");
assertEqual(nextNote().body, '<print engine="MVEngine">x &lt; y\n</print>', "printed in XML");
run = startEval(program, {DebugLevel: "1"});
stop = nextNote();
assert(/^<break engine="MVEngine"><frame file="under-test" line="8">/.test(stop.body), "XML break: " + stop.body);
var properties = xml('<get-properties engine="MVEngine" object=""/>');
assert(properties.body.indexOf('<property type="number" name="local" readonly="false">4</property>') > 0,
       "properties: " + properties.body);
expectReply(xml('<stepinto engine="MVEngine"/>'), "", "stepinto");
assert(/line="3"/.test(nextNote().body), "stepped into inner");
expectReply(xml('<stepout engine="MVEngine"/>'), "", "stepout");
assert(/line="8"/.test(nextNote().body), "stepped out");
expectReply(xml('<stepover engine="MVEngine"/>'), "", "stepover");
assert(/line="9"/.test(nextNote().body), "stepped over");
expectReply(xml('<continue engine="MVEngine"/>'), "", "continue");
expectReply(finish(run), "number,12", "the XML session's run");

// A script that the application runs itself has the engine's own debug level, not the one of the
// last request: it does not stop.
expectReply(ask({Command: "RunFile", ProtocolVersion: "3.92.112"}, "debugger;\nranAlone = 'yes'"), "", "RunFile");
pumpUntil(function () { return command("Eval", {}, "typeof ranAlone").body === "string,string"; });
assertEqual(notes.length, 0, "no break");

// A break that the IDE answers with a failure ends the wait.
answerNotes = function () { throw new Error("not now"); };
expectReply(command("Eval", {DebugLevel: "1", ScriptID: "statement"}, "debugger;\n'went on'"),
            "string,went on", "a refused break");
answerNotes = null;
print("session done");

/*
 * Tests the engine from both sides: what scripts compute, and what a host can do with their values
 * and objects. Most tests run script steps through the fixture and compare texts or error codes.
 * Where a script has to reach back into the host, the test sets gadget->action and the script
 * calls g.run(). Several tests use a second engine beside the fixture's to show what the two
 * share, namely live objects and registered classes, and what each keeps to itself.
 */
#include "EngineFixture.h"
#include "platform/ktcore/Context.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktscript/GlobalDialogs.h"

namespace KtScript {
namespace {

using Engines = EngineFixture;

TEST_F(Engines, TextCrossesUnitByUnit) {
  // substr(2) leaves 5 of the 7 units, so the text has 5 + 7 = 12. It starts with 0x82, which is
  // 130, and ends with the lone surrogate 0xD800, which is 55296. The null and the unpaired unit
  // must pass through unchanged.
  const String units = std::u16string{0, 0x80, 0x82, 0xFF, 0xD83D, 0xDE00, 0xD800};
  define("text", units.substr(2) + units);
  expect({{"[typeof text, text.length, text.charCodeAt(0), text.charCodeAt(11)]",
           "string,12,130,55296"}});
  EXPECT_EQ(valueOf("text.slice(5)").getString(), units);
  EXPECT_EQ(valueOf("'😀' + '😀'.length + decodeURI('%F0%9F%98%80')").getString(), "😀2😀");
}

// The text of a function has to be valid source again: the last step evaluates what new Function
// printed and calls it with 1.
TEST_F(Engines, FunctionsKeepTheirText) {
  expect({
      {"function named (a) { return /* é */ a }; named", "function named (a) { return /* é */ a }"},
      {"String((function () { return function(x){ x } })())", "function(x){ x }"},
      {"eval('(' + new Function('a', 'return a + 1') + ')')(1)", "2"},
  });
}

// The same text again, in other scopes and strictness, and after it has failed.
TEST_F(Engines, EvalOfARepeatedTextSeesItsOwnScope) {
  // A result kept per text must not carry over its scope. The same 'v * 2' gives 2 and then 4, and
  // strict code keeps w inside the eval where loose code leaks it. Each eval of a function text
  // must also give a new function, and a syntax error must be raised again the second time.
  expect({
      {"function at(v) { return eval('v * 2') }; [at(1), at(2), eval('typeof v')]",
       "2,4,undefined"},
      {"function loose() { eval('var w = 3'); return typeof w }"
       "function strict() { 'use strict'; eval('var w = 3'); return typeof w }"
       "[loose(), strict(), loose(), strict()]",
       "number,undefined,number,undefined"},
      {"function make() { return eval('(function () { return ++this.n })') }"
       "var one = make(), two = make(); [one === two, one.call({n: 1}), two.call({n: 5})]",
       "false,2,6"},
      {"var tries = []; for (var i = 0; i < 2; ++i) try { eval('1 +') } catch (e) {"
       " tries.push(e.name) }; tries.concat(eval('1 + 1'))",
       "SyntaxError,SyntaxError,2"},
  });
}

TEST_F(Engines, ValuesConvertBothWays) {
  define("array", Array{1, Array{"a"}});
  define("point", Point(1, 2));
  define("rect", Rect(1, 2, 3, 4));
  define("file", FileSpec("/tmp/a b"));
  expect({
      {"JSON.stringify(array)", R"([1,["a"]])"},
      {"[point.x, point.y, point[0], point[1]]", "1,2,1,2"},
      {"file + ' ' + (file instanceof File)", "/tmp/a b true"},
  });
  EXPECT_EQ(valueOf("rect").getRect(), Rect(1, 2, 3, 4));
  EXPECT_EQ(valueOf("File('x')").getFileSpec()->getPath(), "x");
  EXPECT_EQ(valueOf("new Date(5)").getClassName(), "Date");
  EXPECT_EQ(valueOf("new Date(5)").getDouble(), 5);
  // Just two elements exist, but the length is 1e9 + 1; the conversion has to cope without filling
  // the gap.
  EXPECT_EQ(valueOf("var a = [7]; a[1e9] = 1; a").getArray()->length(), 1'000'000'001);
  EXPECT_EQ(engine->getArrayElements(valueOf("[0, 1, 2, 3]"), 1, 2).toString(), "1,2");
  EXPECT_TRUE(valueOf("array") == valueOf("array"));
  // A getter that throws during the conversion yields no properties at all.
  EXPECT_FALSE(valueOf("({get x() { throw 1 }})").getObjectProperties());
}

TEST_F(Engines, HostsReachIntoScriptObjects) {
  const Variant object = engine->createObject({{"n", 1}, {"unset", {}}});
  Variant value;
  // A property that holds undefined still counts as found. A missing one gives false, yet leaves
  // no error behind.
  EXPECT_TRUE(engine->getProperty(object, "unset", value));
  EXPECT_FALSE(engine->getProperty(object, "absent", value));
  EXPECT_TRUE(engine->getError().empty());

  EXPECT_TRUE(engine->setProperty(object, "add", valueOf("(function (m) { return this.n + m })")));
  EXPECT_TRUE(engine->callMethod(object, "add", {2}, &value));
  EXPECT_EQ(value.getInteger(), 3);
  // n holds the number 1, so the call fails with a code of its own and not as a script exception.
  EXPECT_FALSE(engine->callMethod(object, "n", {}));
  EXPECT_EQ(engine->getError().getCode(), kNotAFunction);

  // The last argument serves as this for the script, so echo is found on the gadget.
  EXPECT_TRUE(engine->evaluate("this.echo(4)", &value, {}, gadget.get()));
  EXPECT_EQ(value.getInteger(), 4);
}

TEST_F(Engines, ACalledMethodReportsWhatWentWrong) {
  struct Case {
    const char* object;
    const char* method;
    const char* outcome;  // in the answer, or in "error " and the error's text
  };
  const Case cases[] = {
      {"g", "echo", "5"},
      {"({m: function (a) { delete this.m; return a + 1 }})", "m", "6"},
      {"({m: function () { throw new RangeError('thrown') }})", "m", "RangeError: thrown"},
      {"({get m() { throw new RangeError('got') }})", "m", "RangeError: got"},
      {"({m: 1})", "m", "not a function"},
      {"7", "toFixed", "not a function"},
  };
  for (const auto& [object, method, outcome] : cases) {
    Variant value;
    const bool called = engine->callMethod(valueOf(object), method, {5}, &value);
    const Error& error = engine->getError();
    std::string answer = called ? value.getString().utf8() : "error " + error.getText().utf8();
    if (!called && error.getCode() == kNotAFunction) answer = "not a function";
    EXPECT_NE(answer.find(outcome), std::string::npos) << object << ": " << answer;
    // Run after each case, since a failed call that left something behind in the engine would
    // spoil the next script.
    EXPECT_EQ(run(*engine, "'balanced'"), "balanced");
  }
}

TEST_F(Engines, ScriptsNestAndTheInnermostEngineIsCurrent) {
  const Ref other = Engine::createEngine();
  EXPECT_EQ(KtCore::kOk, other->getGlobalObject().putByName("g", gadget));
  // The outer call answers "first" and runs its argument in the other engine, where the nested
  // call answers "other". The second g.run() shows that the first engine is current again: "first
  // other first".
  gadget->action = [&](const Array& args, Variant& result) {
    result = Engine::getCurrent() == engine.get() ? "first" : "other";
    if (args[0].isString()) result = result.getString() + " " + run(*other, args[0].getString());
    // This failure happens inside a script that is still running, and must neither end that script
    // nor remain as its error.
    engine->evaluate("throw 'ignored'");
    return kOk;
  };
  expect({{"g.run('g.run()') + ' ' + g.run()", "first other first"}});
  EXPECT_TRUE(engine->getError().empty());
  EXPECT_EQ(Engine::getCurrent(), nullptr);

  // The handler belongs to the engine that stored it. Firing it from the first engine runs it in
  // the other, while the first sees no such property.
  run(*other, "g.onFire = function () { return g.run() }");
  expect({{"g.fire()", "other"}, {"g.onFire", "undefined"}});
}

TEST_F(Engines, ShareClassObjectsButNotWhatScriptsPutOnThem) {
  const Ref other = Engine::createEngine();
  expect({{"Gadget.note = 'first'; var mine = new Gadget(1); 0", "0"}});
  EXPECT_EQ(run(*other, "var old = Gadget.note; Gadget.note = 'other'; old"), "undefined");
  expect({{"Gadget.note", "first"}});

  run(*other, "var mine = new Gadget(); Gadget = 'overwritten'");
  // The class goes away while a script runs. Its name vanishes from that engine, but mine, made
  // earlier, still has its size of 1.
  gadget->action = [](const Array&, Variant&) { return LiveObject::removeFactory("Gadget"); };
  expect({{"g.run(); typeof Gadget + mine.size", "undefined1"}});
  EXPECT_EQ(run(*other, "Gadget"), "overwritten");

  // Removing the factory left existing objects usable; this call is what makes them fail with
  // error 45.
  Engine::invalidateClassAll("Gadget");
  EXPECT_EQ(run(*other, "mine.size"), "error 45");
  EXPECT_EQ(KtCore::kOk, LiveObject::addFactory(*makeRef<Gadget>()));
  // Registering the class again also replaces the 'overwritten' global of the same name.
  EXPECT_EQ(run(*other, "new Gadget(2).size"), "2");
}

TEST_F(Engines, GlobalFunctionsMayBeReplaced) {
  engine->getGlobalObject().addComponent(*makeRef<GlobalDialogs>());
  expect({{"function alert() { return 1 }; confirm = 2; [alert(), confirm, typeof prompt]",
           "1,2,function"}});
}

TEST_F(Engines, TheCallbackAbortsPastAnyCatch) {
  int calls = 0;
  // Only the third call answers false; later ones let scripts go on. The abort must therefore
  // persist by itself through the handler, the native g.fire() and both catch blocks. The finally
  // block is skipped too, which is why g.size is still 0.
  Context::get().setCallback([&] { return ++calls != 3; });
  expect({
      {"g.onFire = function () { for (;;) try { for (;;); } catch (e) {} };"
       "for (;;) try { g.fire() } catch (e) {} finally { g.size = 1 }",
       "error -34"},
      {"g.size", "0"},
  });
  // The callback refers to the local calls, so it must be gone before this function returns.
  Context::get().setCallback(nullptr);
}

TEST_F(Engines, TheEndBreaksCyclesAndInvalidatesScriptObjects) {
  struct LastWords : Listener {
    // Runs a script during the notice, which shows that listeners are told while the engine still
    // works.
    bool notify(Message&) override { return couldRun = Engine::getCurrent()->evaluate("1"); }
    bool couldRun = false;
  } listener;
  engine->addListener(listener, kEngineShuttingDown);
  // Leaves two cycles behind, a with its handler's closure and b with itself, plus a function held
  // by the host and another stored on g.
  const Variant function = valueOf(R"(
    (function () { var a = new Gadget(), b = new Gadget(); a.onFire = function () { a }; b.self = b })();
    g.kept = function () {})");

  gadget->action = [&](const Array&, Variant&) {
    engine->shutdown();
    return kOk;
  };
  // The shutdown comes from inside the running script. That script ends past its catch, without
  // reaching g.size = 1, and later scripts are refused with another code.
  expect({{"try { g.run() } catch (e) {} g.size = 1", "error 14"}, {"1", "error 32"}});
  EXPECT_TRUE(listener.couldRun);
  EXPECT_EQ(gadget->size, 0);
  // These are g and the registered class object; a and b went with their cycles.
  EXPECT_EQ(Gadget::alive, 2);
  EXPECT_FALSE(function.isValidObject());
  Variant kept;
  EXPECT_EQ(gadget->getByName("kept", kept), kUndefined);
  // The engine has left the list although the fixture still holds a reference to it.
  EXPECT_TRUE(Engine::getAll().empty());
}

}  // namespace
}  // namespace KtScript

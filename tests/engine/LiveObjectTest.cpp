// The rules of live objects, as scripts meet them.

#include "EngineFixture.h"

namespace KtScript {
namespace {

using LiveObjects = EngineFixture;

// Serves "size" and "colour" with its own text, or passes them on when it has none.
class Paint : public LiveComponent {
 public:
  static constexpr int32_t kColour = 'colr';

  explicit Paint(String text) : text(std::move(text)) { setPropertyManager(&rows); }

  Code get(LiveObject& owner, int32_t id, Variant& result, Error* errors) override {
    // kUndefined hands the lookup on to the next component.
    if (text.empty()) return owner.setError(kUndefined, id, errors);
    // Naming the owner in the text shows which object the component was asked for.
    result = text + " " + owner.getClassName();
    return kOk;
  }

  static constexpr LivePropertyInfo kMembers[] = {{"size", 'size', MemberKind::kReadOnly},
                                                  {"colour", kColour, MemberKind::kReadOnly}};
  LivePropertyManager rows{kMembers};
  String text;
};

TEST_F(LiveObjects, TableRowsAreReadWrittenAndCalled) {
  expect({
      {"g.size = 7; g.size", "7"},
      {"g.fixed = 1", "error 46"},
      {"g.echo = 1", "error 46"},
      {"g.echo('a', 'ignored')", "a"},
      {"typeof g + typeof g.echo + typeof Gadget + typeof g.nothing",
       "objectfunctionfunctionundefined"},
      {"g.echo.call({})", "error 24"},
      {"String(g) + g.toSource() + (g.valueOf() === g)", "[object Gadget][object Gadget]true"},
      {"['size' in g, 'nothing' in g, g.hasOwnProperty('size'), delete g.size]",
       "true,false,true,false"},
      {"g[Symbol('s')]", "undefined"},
  });
  // The write lands in size, which fixed shares, so the last step of this test reads 9.
  EXPECT_EQ(gadget->putByName("fixed", 9), kOk) << "only scripts are refused";

  // A row of this name takes precedence over the built-in toString, and registering the name again
  // replaces the row.
  gadget->rows.registerProperty("toString", Gadget::kEcho, MemberKind::kMethod);
  expect({{"g.toString('mine')", "mine"}});
  gadget->rows.registerProperty("toString", Gadget::kSize, MemberKind::kReadOnly);
  expect({{"g.toString", "9"}});
}

TEST_F(LiveObjects, CodesBecomeErrors) {
  // The message joins the code's text with the member's name, or with the text of a thrown Error.
  // The same code 2 has two meanings: returned by a read it gives undefined, as for g.absent, but
  // returned by a call it is an error, as for g.answer(2).
  expect({
      {"function caught(f) { try { f() } catch (e) { return e.number + ' ' + e.message } }",
       "undefined"},
      {"caught(function () { g.size = 'x' })", "47 Wrong argument type: size"},
      {"caught(function () { g.answer(-33) })", "-33 Internal error: answer"},
      {"caught(function () { g.raised })", "2 Undefined name: on purpose"},
      {"g.absent", "undefined"},
      {"g.answer(2)", "error 2"},
      {"g.crash()", "error -29"},
      {"new Gadget(101)", "error 41"},
      {"try { g.crash() } catch (e) { e instanceof Error }", "true"},
  });
  EXPECT_TRUE(engine->getError().empty());
}

TEST_F(LiveObjects, LookupGoesTableThenNewestComponentThenDynamic) {
  // Stored before the components arrive, so this value is hidden while one of them names colour,
  // and shows again at the end.
  expect({{"g.colour = 'dynamic'", "dynamic"}});
  const Ref older = makeRef<Paint>("older"), newer = makeRef<Paint>("newer");
  gadget->addComponent(*older);
  gadget->addComponent(*newer);
  expect({{"g.size + ' ' + g.colour", "0 newer Gadget"}});
  // The second argument is where the search resumes: after newer comes older, and after older
  // nothing.
  EXPECT_EQ(gadget->getComponent(Paint::kColour, newer.get()), older.get());
  EXPECT_EQ(gadget->getComponent(Paint::kColour, older.get()), nullptr);

  newer->text = "";
  expect({{"g.colour", "older Gadget"}});
  // newer still lists colour but has no text. The result is undefined, not the dynamic value: a
  // component that knows the name ends the lookup.
  gadget->removeComponent(*older);
  expect({{"g.colour", "undefined"}});
  gadget->removeComponent(*newer);
  expect({{"g.colour", "dynamic"}});
}

TEST_F(LiveObjects, DynamicPropertiesLiveInTheObject) {
  define("bag", makeRef<LiveObject>());
  // A name that starts with a dot can be read but is left out of enumeration and JSON. The index 3
  // follows b, in the order of assignment.
  expect({
      {"var list = [1]; g.list = list; g.list === list", "true"},
      {"bag.b = 1; bag['.hidden'] = 2; bag[3] = 4; bag.gone = 5; delete bag.gone", "true"},
      {"var keys = []; for (var key in bag) keys.push(key); keys", "b,3"},
      {"JSON.stringify(bag) + bag['.hidden']", R"({"b":1,"3":4}2)"},
      {"g = list = null", "null"},
  });
  // The script has dropped its own references, so the list can survive this only through the
  // gadget that stores it.
  engine->cleanup();
  define("again", gadget);
  expect({{"again.list[0]", "1"}});
}

TEST_F(LiveObjects, ScriptsHoldOneReferenceWhileTheyCanReachTheObject) {
  const int before = Gadget::alive;
  expect({{"var a = new Gadget(3), b = Gadget(4); [a.size, b.size, g.echo(a) === a]", "3,4,true"},
          {"[a instanceof Gadget, a instanceof File, {} instanceof Gadget]", "true,false,false"},
          {"var cycle = {b: b}; cycle.self = cycle; a = b = cycle = null", "null"}});
  // The first object went as soon as a was cleared. The second hangs in a cycle that refers to
  // itself, and waits for the cleanup.
  EXPECT_EQ(Gadget::alive, before + 1);
  engine->cleanup();
  EXPECT_EQ(Gadget::alive, before);
  // One reference is the fixture's; the other is the engine's, however many script variables name
  // the object.
  EXPECT_EQ(gadget->getRefCount(), 2);
}

TEST_F(LiveObjects, AHandlerMayDropTheLastReferenceToItsObject) {
  // Like a control, whose properties fire its handlers.
  struct Firing : Gadget {
    // The handler runs before the object's own code continues. drop() clears o, the last
    // reference, so the access itself must hold the object until Gadget::get or put has returned.
    Code get(int32_t id, Variant& result, Error* errors) override {
      if (id == kFixed) Engine::getCurrent()->evaluate("drop()");
      return Gadget::get(id, result, errors);
    }
    Code put(int32_t id, const Variant& value, Error* errors) override {
      Engine::getCurrent()->evaluate("drop()");
      return Gadget::put(id, value, errors);
    }
  };
  gadget->action = [](const Array&, Variant& result) {
    result = makeRef<Firing>();
    return kOk;
  };
  // The key's toString also calls drop, so o[key] loses the object while the name is still being
  // worked out, before the lookup starts.
  const std::string prelude = R"(
      var o, key = {toString: function () { drop(); return 'size' }};
      drop = function () { o = null; g.size };
      (function () { o = g.run() })();)";
  for (const char* access : {"o.fixed", "o.size = 1", "o.size++", "o[key]", "delete o[key]"}) {
    EXPECT_EQ(run(*engine, "(function () {" + prelude + access + "; return o })()"), "null");
  }
}

// Releasing the head releases its next, and so on 30000 times. Done by nested calls, that could
// exhaust the stack. The count is back without a cleanup, as the chain has no cycle.
TEST_F(LiveObjects, ALongChainOfObjectsEndsWithoutRecursion) {
  const int before = Gadget::alive;
  expect(
      {{"(function () { for (var i = 0, head, link; i < 30000; ++i, head = link)"
        "  (link = new Gadget()).next = head })()",
        "undefined"}});
  EXPECT_EQ(Gadget::alive, before);
}

TEST_F(LiveObjects, AnInvalidObjectOnlyPassesAsAnArgument) {
  const int before = Gadget::alive;
  // g and other refer to each other, so other can go only if invalidating g drops what g stores.
  expect({{"var echo = g.echo; g.other = new Gadget(); g.other.self = g; 0", "0"}});
  gadget->invalidate();
  EXPECT_EQ(Gadget::alive, before) << "its dynamic properties are dropped";
  // Even a method fetched earlier refuses the invalid object as its receiver, while passing it as
  // an argument keeps its identity.
  expect({
      {"g.size", "error 45"},
      {"g.x = 1", "error 45"},
      {"echo.call(g)", "error 45"},
      {"new Gadget().echo(g) === g", "true"},
  });
}

TEST_F(LiveObjects, LooseEqualityAsksTheOperatorRow) {
  struct Comparing : Gadget {
    Comparing() { rows.registerProperty("==", kEqualsOperatorID, MemberKind::kMethod); }
    Code call(int32_t, const Array& args, Variant& result, Error*) override {
      if (args[0].isString()) return kWrongArgumentType;
      // The second argument is true when the object stands on the right. So c == null gives true
      // and null == c false, and != is the negated answer.
      result = args[0].isNull() && !args[1].getBool();
      return kOk;
    }
  };
  struct Alike : LiveObject {
    bool operator==(const LiveObject&) const override { return true; }
  };
  define("c", makeRef<Comparing>());
  define("one", makeRef<Alike>());
  define("two", makeRef<Alike>());
  // The row is asked even for c == c, which it denies, while === goes by identity and ignores both
  // the row and operator==. An object without a row is not turned into text for the comparison, so
  // g does not equal '[object Gadget]'.
  expect({
      {"[c == null, c != null, null == c, c === null, c == c]", "true,false,false,false,false"},
      {"c == 'text'", "error 47"},
      {"[one == two, one === two, g == new Gadget(), g == g]", "true,false,false,true"},
      {"[g == null, g == '[object Gadget]', g == {}, 1 == '1']", "false,true,false,true"},
  });
}

TEST_F(LiveObjects, InvokeCallsTheStoredFunction) {
  // A missing handler, a thrown value and endless recursion each end in their own code. The last
  // step stores a handler that clears g and itself, for the call below.
  expect({
      {"g.fire()", "error 24"},
      {"g.onFire = function (n) { return this.size + n }; g.size = 2; g.fire(3)", "5"},
      {"g.onFire = function () { throw 'x' }; g.fire()", "error 54"},
      {"g.onFire = function () { g.fire() }; g.fire()", "error 41"},
      {"g.onFire = function () { g = null; this.onFire = null; return 'held' }; 0", "0"},
  });
  Variant result;
  // invoke looks for a stored function, so the table's method of that name does not count.
  EXPECT_EQ(gadget->invoke("echo", {}, result), kNotAFunction);

  Gadget* last = gadget.get();
  gadget = nullptr;
  // The script's g is now the last reference, and the handler drops it along with the function
  // being run. Both must live until invoke has its result; last is not used after this.
  EXPECT_EQ(last->invoke("onFire", {}, result), kOk);
  EXPECT_EQ(result.getString(), "held");
}

TEST_F(LiveObjects, ArraysAnswerIndexesBesideNames) {
  struct Pair : LiveArray {
    Pair() : LiveArray("Pair", {1, 2}) {}
    Code putLength(int32_t) override { return kReadOnly; }
    Code putByIndex(int32_t index, const Variant& value, Error* errors) override {
      // Stores the element first and then writes the array back to its owner, so a refused element
      // triggers no autostore.
      if (const Code code = LiveArray::putByIndex(index, value, errors)) return code;
      return invokeAutostore(errors);
    }
  };
  const Ref pair = makeRef<Pair>();
  int32_t id = 0;
  EXPECT_EQ(KtCore::kOk, gadget->createIDForName("pair", id));
  // From here on a changed element assigns the array to the gadget's property pair, which is how
  // g.pair comes to exist after p[1] = 5.
  pair->setAutostore(gadget.get(), id);
  define("p", pair);

  // '1' counts as an index but '01' does not, so it reads as undefined, like p[2]; both print as
  // empty. Object.keys lists the indexes before the name.
  expect({
      {"[p.length, p[0], p['1'], p[2], p['01'], 1 in p, 2 in p]", "2,1,2,,,true,false"},
      {"p.length = 0", "error 46"},
      {"p.name = 'n'; p[1] = 5; g.pair === p", "true"},
      {"Object.keys(p) + ' ' + p + ' ' + [].slice.call(p, 1)", "0,1,name 1,5 5"},
      {"g = null", "null"},
  });
  gadget = nullptr;
  // The one left is the registered class object. The next step changes an element after the owner
  // has gone, and must still succeed.
  EXPECT_EQ(Gadget::alive, 1) << "autostore does not hold its owner";
  expect({{"p[0] = 9; String(p)", "9,5"}});
}

TEST_F(LiveObjects, ComponentsOfTheGlobalObjectAreGlobals) {
  const Ref paint = makeRef<Paint>("red");
  engine->getGlobalObject().addComponent(*paint);
  // The component's row is read-only, so assigning to the bare name fails instead of creating a
  // variable that hides it.
  expect({{"colour", "red global"}, {"colour = 1", "error 46"}});
  engine->getGlobalObject().removeComponent(*paint);
  expect({{"typeof colour", "undefined"}});
}

}  // namespace
}  // namespace KtScript

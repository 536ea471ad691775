/*
 * Gives the engine tests a small script class and a fixture with a running engine. Gadget's table
 * maps script names to ids, and its get, put and call turn those ids into one of the outcomes
 * under test: a value, an error code, an exception, or a call back into the test. The fixture
 * registers the class before it creates the engine, and puts one object in the global g.
 * Gadget::alive counts the objects across all of this, so that each test ends with a check for
 * leaks.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ktcore/InitTerm.h"
#include "platform/ktcore/LiveArray.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace KtScript {

using namespace KtCore;

// The script class of these tests: `new Gadget(size)`.
class Gadget : public LiveObject {
 public:
  static inline int alive = 0;

  Gadget() : LiveObject("Gadget") {
    setPropertyManager(&rows);
    ++alive;
  }
  ~Gadget() override { --alive; }

  Code clone(Ref<LiveObject>& result, bool) override {
    result = makeRef<Gadget>();
    return kOk;
  }

  // Without arguments the size stays 0. Otherwise the argument passes the same check as an
  // assignment, so new Gadget(101) fails.
  Code initialize(const Array& args, Error* errors) override {
    return args.empty() ? kOk : put(kSize, args[0], errors);
  }

  Code get(int32_t id, Variant& result, Error* errors) override {
    switch (id) {
      case kSize:
      case kFixed: result = size; return kOk;
      // A script that reads this sees undefined rather than an error.
      case kAbsent: return setError(kUndefined, id, errors);
      case kRaised: throw Error(kUndefined, "on purpose");
      default: return LiveObject::get(id, result, errors);
    }
  }

  Code put(int32_t id, const Variant& value, Error* errors) override {
    // kFixed is accepted although its row is read-only: the row binds scripts, while hosts may
    // write it.
    if (id != kSize && id != kFixed) return LiveObject::put(id, value, errors);
    // Checked before the assignment, so a refused value leaves the size as it was.
    if (const Code code = value.validate(0, 100)) return setError(code, id, errors);
    size = value.getInteger();
    return kOk;
  }

  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override {
    switch (id) {
      case kEcho: result = args[0]; return kOk;
      // The argument becomes the result code of the call itself, so a script can bring about
      // whichever code it wants reported.
      case kAnswer: return args[0].getInteger();
      case kCrash: throw std::runtime_error("crash");
      case kFire: return invoke("onFire", args, result, errors);
      // The test must set action first; calling an empty std::function throws.
      case kRun: return action(args, result);
      default: return LiveObject::call(id, args, result, errors);
    }
  }

  enum : int32_t { kSize = 1, kFixed, kAbsent, kRaised, kEcho, kAnswer, kCrash, kFire, kRun };

  static constexpr LivePropertyInfo kMembers[] = {
      {"size", kSize, MemberKind::kReadWrite},    {"fixed", kFixed, MemberKind::kReadOnly},
      {"absent", kAbsent, MemberKind::kReadOnly}, {"raised", kRaised, MemberKind::kReadOnly},
      {"echo", kEcho, MemberKind::kMethod},       {"answer", kAnswer, MemberKind::kMethod},
      {"crash", kCrash, MemberKind::kMethod},     {"fire", kFire, MemberKind::kMethod},
      {"run", kRun, MemberKind::kMethod},
  };

  LivePropertyManager rows{kMembers};
  int32_t size = 0;
  std::function<Code(const Array&, Variant&)> action;
};

// An engine with the class Gadget and one of its objects as the global `g`.
class EngineFixture : public testing::Test {
 protected:
  void SetUp() override {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    // The registered object is itself a Gadget, so alive is 2 once SetUp is done: this one and g.
    EXPECT_EQ(KtCore::kOk, LiveObject::addFactory(*makeRef<Gadget>()));
    engine = Engine::createEngine();
    gadget = makeRef<Gadget>();
    define("g", gadget);
  }

  // The references go before the libraries exit, and the count is read last, because the
  // registered class object lives on until then.
  void TearDown() override {
    gadget = nullptr;
    engine = nullptr;
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
    EXPECT_EQ(Gadget::alive, 0);
  }

  void define(const String& name, const Variant& value) {
    EXPECT_EQ(engine->getGlobalObject().putByName(name, value), kOk);
  }

  Variant valueOf(const String& script) {
    Variant value;
    EXPECT_TRUE(engine->evaluate(script, &value)) << engine->getError().getFullText();
    return value;
  }

  // The text of the script's value, or "error CODE".
  static std::string run(Engine& where, const String& script) {
    Variant value;
    if (where.evaluate(script, &value)) return value.getString().utf8();
    return "error " + std::to_string(where.getError().getCode());
  }

  // Runs the scripts in order, and compares each outcome as `run` gives it.
  void expect(std::initializer_list<std::pair<const char*, const char*>> steps) {
    // The steps share one engine, so a later script sees the globals that earlier ones left
    // behind.
    for (const auto& [script, outcome] : steps) EXPECT_EQ(run(*engine, script), outcome) << script;
  }

  Ref<Engine> engine;
  Ref<Gadget> gadget;
};

}  // namespace KtScript

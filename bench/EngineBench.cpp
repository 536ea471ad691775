// What it costs a script to reach a live object.

#include <stdexcept>

#include "bench/Benchmark.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace {

using namespace KtCore;

class Probe final : public LiveObject {
 public:
  Probe() : LiveObject("Probe") { setPropertyManager(&manager_); }

  // Answers the constant 1, as the C trap in bare-duktape does, so that the timing compares the
  // way to the object and not the work done there.
  Code get(int32_t, Variant& result, Error*) override {
    result = 1;
    return kOk;
  }

  // Expects at least one argument, which the row's script, probe.echo(1), supplies.
  Code call(int32_t, const Array& args, Variant& result, Error*) override {
    result = args[0];
    return kOk;
  }

 private:
  static constexpr LivePropertyInfo kMembers[] = {
      {"displayName", 1, MemberKind::kReadOnly},
      {"echo", 2, MemberKind::kMethod},
  };

  LivePropertyManager manager_{kMembers};
};

// A script whose value is the seconds that `expression` takes, at best.
std::string timingScript(const std::string& expression) {
  // The expression becomes the body of the inner loop, and the probe is a parameter so that the
  // loop doesn't look up a global. With a best round of 20 ms, the value is 20 / 1000 / 200000 =
  // 1e-7 seconds, or 100 ns for one evaluation.
  return R"((function (probe) {
    var best = Infinity, count = 200000;
    for (var round = 0; round < 15; ++round) {
      var start = performance.now();
      for (var i = 0; i < count; ++i) )" +
         expression + R"(;
      best = Math.min(best, performance.now() - start);
    }
    return best / 1000 / count;
  })(probe))";
}

Benchmark::Figures measure(const std::string& expression) {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  const Ref engine = KtScript::Engine::createEngine();
  if (engine->getGlobalObject().putByName("probe", makeRef<Probe>()) != KtCore::kOk) {
    throw std::runtime_error("the engine refuses the probe");
  }
  Variant ours;
  if (!engine->evaluate(timingScript(expression), &ours)) {
    throw std::runtime_error(engine->getError().getFullText().utf8());
  }
  // The baseline is a property read for both rows, since the bare proxy has only a get trap. A
  // method call is therefore held against a trapped read, which is why its row has the larger
  // target.
  const String baseline = runProgram("bare-duktape", {timingScript("probe.displayName")});
  return {ours.getDouble(), baseline.toNumber()};
}

constexpr const char* kBaseline = "a bare Duktape Proxy trap";

const Benchmark readProperty({"engine: read a table property", kBaseline, 3,
                              [] { return measure("probe.displayName"); }});
const Benchmark callMethod({"engine: call a method", kBaseline, 5,
                            [] { return measure("probe.echo(1)"); }});

}  // namespace

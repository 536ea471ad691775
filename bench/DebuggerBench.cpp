// What the debugger costs a script that nobody debugs.

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "bench/Benchmark.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace {

using namespace KtCore;

// The seconds that one turn of a plain loop takes, at best.
constexpr char kLoop[] = R"((function () {
  var best = Infinity, count = 3000000, sum = 0;
  for (var round = 0; round < 10; ++round) {
    var start = performance.now();
    for (var i = 0; i < count; ++i) sum += i;
    best = Math.min(best, performance.now() - start);
  }
  return best / 1000 / count;
})())";

// The SDK's own engine runs with the back end as its debugger and its callback installed, at debug
// level 0; a bare engine has neither. The two run on one processor and take turns, so that a slow
// spell of the machine falls on both, and each keeps its best.
Benchmark::Figures measure() {
  constexpr int kTurns = 3;
  const OnThisProcessor sameForBoth;
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  const Ref engine = KtScript::Engine::createEngine();
  double ours = std::numeric_limits<double>::infinity();
  double baseline = ours;
  for (int turn = 0; turn < kTurns; ++turn) {
    const String printed(runProgram("morvane-run", {"-e", std::string("print(") + kLoop + ")"}));
    ours = std::min(ours, printed.toNumber());
    Variant result;
    if (!engine->evaluate(kLoop, &result))
      throw std::runtime_error(engine->getError().getFullText().utf8());
    baseline = std::min(baseline, result.getDouble());
  }
  return {ours, baseline};
}

const Benchmark loop({"debugger: a loop at debug level 0", "the loop in an engine without one", 1.1,
                      measure});

}  // namespace

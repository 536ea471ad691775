// What the user-interface toolkit costs, against plain Qt.

#include <cstdlib>

#include "bench/Benchmark.h"
#include "platform/ktcore/String.h"

namespace {

constexpr int kRounds = 20;

// Builds 20 rows of 2 halves with 5 controls each, 200 in all, matching the dialog in
// plain-qt.cpp. The script keeps its own best of ten rounds and prints it in seconds.
constexpr char kDialogScript[] = R"(
  var best = Infinity;
  for (var round = 0; round < 10; ++round) {
    var start = performance.now(), window = new Window("palette");
    for (var row = 0; row < 20; ++row) {
      var group = window.add("group");
      for (var half = 0; half < 2; ++half) {
        group.add("statictext", undefined, "Label");
        group.add("edittext", undefined, "Text").characters = 12;
        group.add("checkbox", undefined, "Check");
        group.add("radiobutton", undefined, "Radio");
        group.add("button", undefined, "Button");
      }
    }
    window.show();
    window.update();
    best = Math.min(best, performance.now() - start);
    // The baseline destroys its dialog after it reads its clock. Ours goes when the engine next
    // calls into the toolkit, which would be inside the next round's time.
    window.close();
    window = group = null;
    Window.find("palette", "");
  }
  print(best / 1000);
)";

double toNumber(const std::string& output) { return KtCore::String(output).toNumber(); }

// Times whole processes, from spawning to exit, since runProgram returns only after the child has
// ended. The script "1" leaves little but start-up and shutdown to measure.
Benchmark::Figures measureStart() {
  const OnThisProcessor sameForBoth;
  return {bestTimeOf(kRounds,
                     [] {
                       runProgram("morvane-run", {"-e", "1"});
                     }),
          bestTimeOf(kRounds, [] { runProgram("plain-qt"); })};
}

// Here each program reads its own clock and prints the result, so process start-up isn't counted.
// For plain-qt the word "dialog" only has to be present, as it checks just the number of
// arguments.
Benchmark::Figures measureDialog() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const OnThisProcessor sameForBoth;
  return {toNumber(runProgram("morvane-run", {"-e", kDialogScript})),
          toNumber(runProgram("plain-qt", {"dialog"}))};
}

const Benchmark start({"host: morvane-run -e 1", "an empty Qt program", 1.5, measureStart});
const Benchmark dialog({"windows: a dialog of 200 controls", "plain Qt widgets", 2, measureDialog});

}  // namespace

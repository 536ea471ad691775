// Whether a list's cost grows in step with its length.

#include "bench/Benchmark.h"

namespace {

// Prints the seconds that it takes, at best, to fill a shown list, draw it, clear it and draw it.
constexpr const char* kScript = R"(
  var window = new Window("palette");
  var list = window.add("listbox", [0, 0, 400, 300], [], {numberOfColumns: 2});
  window.show();
  var best = Infinity;
  for (var round = 0; round < 5; ++round) {
    var start = performance.now();
    for (var i = 0; i < args[0]; ++i) list.add("item", "Row " + i).subItems[0].text = i;
    list.selection = 0;
    window.update();
    list.removeAll();
    window.update();
    best = Math.min(best, performance.now() - start);
  }
  window.hide();
  print(best / 1000);
)";

double timeRows(int count) {
  return std::stod(runProgram("morvane-run", {"-e", kScript, std::to_string(count)}));
}

const Benchmark fillAndClear({"list: fill and clear 10,000 rows", "1,000 rows", 15, [] {
                                return Benchmark::Figures{timeRows(10000), timeRows(1000)};
                              }});

}  // namespace

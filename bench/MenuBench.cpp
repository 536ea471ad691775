// What a menu in the menu bar costs, as the bar fills up.

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "bench/Benchmark.h"

namespace {

constexpr int kRounds = 3;

// Prints the seconds that the first 50 menus take, then those that the 50 after the first 200
// take. Each block ends with the bar showing its menus, which it does once the script lets it.
constexpr char kMenusScript[] = R"(
  var palette = new Window("palette", "Menus", [10, 10, 110, 110]);
  palette.show();
  function addFifty(first) {
    var start = performance.now();
    for (var i = first; i < first + 50; ++i) {
      new MenuElement("menu", "Menu " + i, "at the end of menubar");
    }
    palette.update();
    return (performance.now() - start) / 1000;
  }
  var times = [];
  for (var first = 1; first <= 201; first += 50) times.push(addFifty(first));
  print(times[0] + " " + times[4]);
)";

Benchmark::Figures measureMenus() {
  std::ofstream("menus.js") << kMenusScript;
  const OnThisProcessor sameForBoth;
  Benchmark::Figures best{std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::infinity()};
  for (int round = 0; round < kRounds; ++round) {
    std::istringstream output(runProgram("desk-bench-host", {"menus.js"}));
    double first = 0, later = 0;
    if (!(output >> first >> later)) throw std::runtime_error("the script printed no times");
    best = {std::min(best.ours, later), std::min(best.baseline, first)};
  }
  return best;
}

const Benchmark menus({"menus: 50 top-level menus after 200", "the first 50", 1.5, measureMenus});

}  // namespace

#pragma once

#include <sched.h>

#include <functional>
#include <string>
#include <vector>

// One row of the table that `./run --bench` prints: our figure, a baseline measured in the same
// run, and the ratio that ours should stay within. A file adds rows by defining static objects.
//
// Each row runs in a process of its own, in an empty folder, with a private home and no display.
class Benchmark {
 public:
  struct Figures {
    double ours;
    double baseline;
  };

  enum class Unit { kSeconds, kBytes };

  struct Row {
    const char* name;
    const char* baselineName;
    double target;
    std::function<Figures()> measure;  // throws when it cannot
    Unit unit = Unit::kSeconds;
  };

  explicit Benchmark(Row row) { rows().push_back(std::move(row)); }

  static std::vector<Row>& rows();
};

// Keeps this process, and the programs that it starts, on the processor that it runs on now, for as
// long as it lives. Where processors differ in speed, as a virtual machine's may, two programs that
// are compared one after the other then run on the same one.
class OnThisProcessor {
 public:
  OnThisProcessor();
  ~OnThisProcessor();
  OnThisProcessor(const OnThisProcessor&) = delete;
  OnThisProcessor& operator=(const OnThisProcessor&) = delete;

 private:
  cpu_set_t saved_;
  bool pinned_ = false;
};

// The time of one call of `work`, the least of `rounds`, in seconds.
double bestTimeOf(int rounds, const std::function<void()>& work);

// Runs a program that lies beside this one, and answers its output. Throws when it fails.
std::string runProgram(const std::string& name, const std::vector<std::string>& args = {});

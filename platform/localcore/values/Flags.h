#pragma once

#include <set>

#include "platform/localcore/base/Object.h"

namespace localcore {

using orvex::Flag;

// The options of one operation.
class Flags : public Value<Flags, QCFlags> {
 public:
  Flags() = default;
  Flags(std::initializer_list<Flag> flags) : flags_(flags) {}

  // False when the flag was there already.
  bool add(Flag flag) { return flags_.insert(flag).second; }
  bool has(Flag flag) const { return flags_.contains(flag); }

  // Whether `side`, Flag::kLocal or kServer, is named and the other one is not.
  bool only(Flag side) const { return has(side) && has(Flag::kLocal) != has(Flag::kServer); }

 private:
  std::set<Flag> flags_;
};

}  // namespace localcore

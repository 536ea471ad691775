// The product's constants for C++: an enumeration for each family of constants.def, written as in
// `orvex::Flag::kAllLevels`, and their script names as tables.
#pragma once

#include <cstdint>
#include <span>

namespace orvex {

// clang-format off

// The procedures take plain integers, so these are unscoped enumerations, each in a namespace of
// its own.
#define MV_FAMILY(Type, name) namespace families::Type { enum Type : int32_t {
#define MV_CONSTANT(enumerator, name, value) enumerator = value,
#define MV_END_FAMILY(Type) }; } using families::Type::Type;
#include <morvane/constants.def>

struct NamedConstant {
  const char* name;
  int32_t value;
};

struct ConstantFamily {
  const char* name;
  std::span<const NamedConstant> constants;
};

// kFlagNames, kStatusCodeNames and so on.
#define MV_FAMILY(Type, name) inline constexpr NamedConstant k##Type##Names[] = {
#define MV_CONSTANT(enumerator, name, value) {name, value},
#define MV_END_FAMILY(Type) };
#include <morvane/constants.def>

// clang-format on

inline constexpr ConstantFamily kConstantFamilies[] = {
#define MV_FAMILY(Type, name) {name, k##Type##Names},
#define MV_CONSTANT(enumerator, name, value)
#define MV_END_FAMILY(Type)
#include <morvane/constants.def>
};

}  // namespace orvex

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The places in a running script that the debugger works with. Free of Duktape's header.
namespace KtScript::Duktape {

// A script function's activation on the call stack. It stays valid while that function runs.
struct Frame {
  const void* activation = nullptr;
  std::string file;      // as Duktape holds it; see Strings.h
  std::string function;  // empty when anonymous
  uint32_t line = 0;     // from 1; 0 when unknown
  size_t depth = 0;      // activations up to this one, native ones included
};

// Where the innermost activation is. `lineChanged` is true when the line differs from the one
// this activation reported last time; only then, or for another activation than the one given to
// getPosition, are the names filled in.
struct Position {
  const void* activation = nullptr;  // null when the innermost function is no script
  size_t depth = 0;                  // of the whole call stack
  uint32_t line = 0;
  bool lineChanged = false;
  std::string file;
  std::string function;
};

}  // namespace KtScript::Duktape

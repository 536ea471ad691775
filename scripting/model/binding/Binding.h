#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "scripting/model/ProductObject.h"

namespace MVScripting {

// One argument of a call.
struct Argument {
  ProductObject& receiver;
  const Array& all;
  int32_t index;

  const Variant& value() const { return all[index]; }
};

// Why an argument does not fit its parameter.
enum class Mismatch {
  kNone,
  kType,          // another data type
  kContent,       // an object of another class, no array, a size beyond its data
  kNegativeSize,  // counts as a failed allocation
  kNotKept,       // a text that the core would not keep as it stands (see coreText)
};

struct Parameter {
  const char* name;
  const char* typeName;
  Mismatch (*test)(const Argument&);
};

// A failed check reaches the script either way. A recorded one also names the member in the
// caller's error list; the others are answered alone.
enum Recorded : unsigned {
  kRecordNothing = 0,
  kRecordCount = 1 << 0,
  kRecordType = 1 << 1,
  kRecordEmpty = 1 << 2,
};

// What a member does on an object whose handle is empty.
enum class WhenEmpty {
  kFail,     // kRuntimeFailure
  kIgnore,   // nothing, successfully
  kProceed,  // the core is asked all the same
};

// Thrown by a member's function for an argument that only it can judge: kWrongArgumentType, alone.
struct UnfitArgument {};

// One row of a PropertyTable: a property, or one form of a method or constructor. Members.h makes
// rows from C++ functions; the operations here say where a row departs from its class's
// conventions.
struct Binding {
  // What the function returned, and what it left in its outputs.
  struct Values {
    Variant returned = {};
    std::vector<Variant> outputs = {};
  };
  using Function = std::function<Values(ProductObject&, const Array&)>;
  using Setter = std::function<void(ProductObject&, const Array&)>;

  // A further condition of a call. Any code but kOk ends the call and is recorded.
  using Guard = std::function<Code(ProductObject&, const Array&)>;
  static constexpr int32_t kBeforeCount = -1;

  Binding recording(unsigned failures) &&;
  Binding ifEmpty(WhenEmpty behaviour) &&;
  Binding wrongCountIs(Code code) &&;
  Binding wrongTypeIs(Code code) &&;

  // Asks `condition` once that many arguments have passed their tests.
  Binding guardedBy(Guard condition, int32_t afterArguments = kBeforeCount) &&;

  // The argument becomes the name of something. The core's texts end at a NUL, so a name with one
  // is passed as the empty name, which the core refuses, and not as a shorter one.
  Binding naming(int32_t argument) &&;

  // The result, or its last property, is null in place of an empty object.
  Binding orNull() &&;
  Binding withoutResult() &&;

  // The result's type in the signature, for a function that returns a Variant.
  Binding declaredAs(const char* typeName) &&;

  Binding writtenBy(Setter write, WhenEmpty behaviour = WhenEmpty::kFail) &&;

  int32_t id;
  const char* name;
  KtCore::MemberKind kind;
  const char* resultType;
  Function function;
  std::vector<Parameter> parameters = {};

  // A function with outputs answers a plain object: first what it returned, if `returnedName` is
  // set, then the outputs under these names.
  const char* returnedName = nullptr;
  std::vector<const char*> outputNames = {};

  std::optional<unsigned> recorded = {};
  std::optional<WhenEmpty> whenEmpty = {};
  Code wrongCount = KtCore::kBadArgument;
  Code wrongType = KtCore::kWrongArgumentType;
  Guard guard = {};
  int32_t guardPosition = kBeforeCount;
  std::optional<int32_t> nameArgument = {};
  bool answersNull = false;
  bool hasResult = true;
  Setter setter = {};
  WhenEmpty whenWritingEmpty = WhenEmpty::kFail;
};

}  // namespace MVScripting

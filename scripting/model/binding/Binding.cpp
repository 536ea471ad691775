/*
 * Refines a table row in a chain of calls, as in `method(...).withoutResult()`. Each step changes
 * the temporary row and moves it into the one it returns, so a named row needs std::move and is
 * left moved-from.
 */
#include "scripting/model/binding/Binding.h"

namespace MVScripting {

// Replaces the whole set: to record both count and type, pass kRecordCount | kRecordType, which is
// 3, in one call.
Binding Binding::recording(unsigned failures) && {
  recorded = failures;
  return std::move(*this);
}

Binding Binding::ifEmpty(WhenEmpty behaviour) && {
  whenEmpty = behaviour;
  return std::move(*this);
}

Binding Binding::wrongCountIs(Code code) && {
  wrongCount = code;
  return std::move(*this);
}

Binding Binding::wrongTypeIs(Code code) && {
  wrongType = code;
  return std::move(*this);
}

Binding Binding::guardedBy(Guard condition, int32_t afterArguments) && {
  guard = std::move(condition);
  guardPosition = afterArguments;
  return std::move(*this);
}

Binding Binding::naming(int32_t argument) && {
  nameArgument = argument;
  return std::move(*this);
}

Binding Binding::orNull() && {
  answersNull = true;
  return std::move(*this);
}

// Both fields change together, so that the signature agrees with what the call answers.
Binding Binding::withoutResult() && {
  hasResult = false;
  resultType = "undefined";
  return std::move(*this);
}

Binding Binding::declaredAs(const char* typeName) && {
  resultType = typeName;
  return std::move(*this);
}

// Reading and writing keep separate rules for an empty handle: a property may ignore a read and
// still fail a write.
Binding Binding::writtenBy(Setter write, WhenEmpty behaviour) && {
  kind = KtCore::MemberKind::kReadWrite;
  setter = std::move(write);
  whenWritingEmpty = behaviour;
  return std::move(*this);
}

}  // namespace MVScripting

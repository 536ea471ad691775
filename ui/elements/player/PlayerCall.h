#pragma once

#include "ui/core/RuntimeError.h"

namespace KtCore {
class XML;
}

namespace Wexel {

// One call between a script and the movie in a player: a request, which names a function and
// carries its arguments, or the value that a call returned. Both travel as XML, in either
// direction:
//
//   <invoke name="resize" returntype="xml"><arguments><number>3</number></arguments></invoke>
//   <object><property id="width"><number>2.500000</number></property></object>
//
// A record made from XML reads it on the first question, and again on the next after a failure.
// The XML comes from the movie, so reading it is safe on any text: nesting and array indexes are
// bounded, and the arrays of a text are together no longer than the text. Everything here throws
// RuntimeError only.
class PlayerCall {
 public:
  // Arrays and objects nested deeper than this are refused both ways.
  static constexpr int32_t kDeepestNesting = 256;
  static constexpr int32_t kLargestArrayIndex = 1048575;

  PlayerCall(const String& functionName, const Array& arguments);
  explicit PlayerCall(const Variant& returnValue);

  // Empty XML is a return record whose value is undefined. Reading fails with kExpected, naming
  // what was wrong with the shape, or kNotSupported for a date or a class.
  PlayerCall(const String& xml, bool isRequest);

  // The text the record was made from, or else the one it stands for.
  String toXML() const;

  // Of a request.
  const String& getFunctionName();
  const Array& getArguments();

  // Of a return record.
  const Variant& getReturnValue();

  // The XML of one value. kBadArgument for a value that has no form, a cycle or too deep a value;
  // kInternalError for a null object.
  static String valueToXML(const Variant& value);

 private:
  void parseIfNeeded(bool asRequest);
  void parse();

  bool invoke_;
  bool fromXML_ = false;
  bool needsParse_ = false;
  String functionName_;
  Array arguments_;
  Variant returnValue_;
  String xml_;
  String returnType_;
};

}  // namespace Wexel

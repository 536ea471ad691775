#pragma once

#include <cstdint>

#include "platform/ktcore/LiveObject.h"

// The vocabulary of the whole toolkit.
namespace Wexel {

using KtCore::Array;
using KtCore::catchErrors;
using KtCore::Code;
using KtCore::Error;
using KtCore::LiveComponent;
using KtCore::LiveObject;
using KtCore::LivePropertyInfo;
using KtCore::LivePropertyManager;
using KtCore::makeRef;
using KtCore::Member;
using KtCore::MemberKind;
using KtCore::NamedMember;
using KtCore::Rect;
using KtCore::Ref;
using KtCore::String;
using KtCore::Variant;

using KtCore::kBadArgument;
using KtCore::kCannotCall;
using KtCore::kCannotCreate;
using KtCore::kCannotExecute;
using KtCore::kGeneralError;
using KtCore::kInternalError;
using KtCore::kInvalidObject;
using KtCore::kMissingArgument;
using KtCore::kNoObject;
using KtCore::kNotAFunction;
using KtCore::kNotSupported;
using KtCore::kOk;
using KtCore::kOutOfRange;
using KtCore::kReadOnly;
using KtCore::kUndefined;
using KtCore::kWrongArgumentType;

// Plain geometry, for C++. Scripts see the objects of ui/core/geometry.
struct Position {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Position&) const = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Size&) const = default;
};

struct Insets {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const Insets&) const = default;
};

// Truncates toward zero and stops at the ends of the range; NaN gives 0.
inline int32_t saturate(double number) { return Variant(number).getInteger(); }

}  // namespace Wexel

#pragma once

#include <morvane/tagged_value.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/ktcore/Array.h"

// How values reach a plug-in's plain functions and come back. Classes have rules of their own.
namespace KtObjects {

// "add_ff,name" gives each name with its argument letters. A name ends at its first underscore.
std::map<KtCore::String, KtCore::String> parseFunctionList(KtCore::String list);

// Script values converted by their letters. It owns their texts.
class FunctionArguments {
 public:
  FunctionArguments(const KtCore::Array& args, const KtCore::String& letters);

  TaggedValue* data() { return values_.data(); }
  int32_t count() const { return static_cast<int32_t>(values_.size()); }

 private:
  TaggedValue convert(const KtCore::Variant& value, char16_t letter);

  std::vector<TaggedValue> values_;
  std::deque<std::string> texts_;
};

// Takes over what the result holds; `freeMem` may be null. Throws KtCore::Error when the result is
// a script that fails.
KtCore::Variant takeFunctionResult(const TaggedValue& result, void (*freeMem)(void*));

}  // namespace KtObjects

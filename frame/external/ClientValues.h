#pragma once

#include <morvane/tagged_value.h>

#include <vector>

#include "frame/external/ClientServerRecord.h"

// How values reach a plug-in's classes and come back. Plain functions have rules of their own.
namespace KtObjects {

// A text comes from the record's allocator; an object is lent until the plug-in returns.
TaggedValue toClientValue(const ClientServerRecord& record, const KtCore::Variant& value,
                          char16_t letter = u'a');

// Frees nothing, but takes over a given object. Throws KtCore::Error for a script that fails.
KtCore::Variant fromClientValue(const TaggedValue& value);

// Tagged values whose texts are freed with them.
class ClientValues {
 public:
  // One undefined value, for a callback's result.
  explicit ClientValues(const ClientServerRecord& record);
  ClientValues(const ClientServerRecord& record, const KtCore::Array& values,
               const KtCore::String& letters = {});
  ClientValues(const ClientValues&) = delete;
  ClientValues& operator=(const ClientValues&) = delete;
  ~ClientValues();

  TaggedValue* data() { return values_.data(); }
  int32_t count() const { return static_cast<int32_t>(values_.size()); }

 private:
  const ClientServerRecord& record_;
  std::vector<TaggedValue> values_;
};

}  // namespace KtObjects

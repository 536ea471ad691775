#pragma once

#include <morvane/constants.h>

#include "platform/ktcore/LiveObject.h"

namespace MVScripting {

// One family of the product's constants as a script object of read-only numbers.
class MVEnumBase final : public KtCore::LiveObject {
 public:
  // `family` is an index into orvex::kConstantFamilies.
  explicit MVEnumBase(size_t family);

  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;

 private:
  std::span<const orvex::NamedConstant> constants_;
};

}  // namespace MVScripting

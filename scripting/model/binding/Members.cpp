#include "scripting/model/binding/Members.h"

namespace MVScripting {

using orvex::q::QBase;

namespace {

constexpr int32_t kIsValidID = 0;

bool isValid(const QBase& handle) { return static_cast<bool>(handle); }

bool equals(ProductObject& object, const Variant& operand, const Variant& /*isReversed*/) {
  if (!operand.isDefined() || operand.isNull()) return !object.handle();
  const QBase* other = ProductObject::findHandle(operand, object.getClassID());
  if (!other) throw UnfitArgument();
  if (!object.handle()) throw Error(KtCore::kRuntimeFailure);
  return object.handle().GetRef() == other->GetRef();
}

}  // namespace

Binding isValidProperty() {
  return property(kIsValidID, "isValid", isValid).ifEmpty(WhenEmpty::kProceed);
}

Binding equalityOperator() {
  return method(KtCore::kEqualsOperatorID, "==", equals, {"operand", "isReversed"})
      .recording(kRecordCount)
      .ifEmpty(WhenEmpty::kProceed);
}

}  // namespace MVScripting

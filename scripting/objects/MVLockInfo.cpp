// The lock on a file.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

// Unlike the other classes' methods, getUser tests the handle before its argument.
Code refuseEmpty(ProductObject& lock, const Array&) {
  return lock.handle() ? KtCore::kOk : KtCore::kRuntimeFailure;
}

}  // namespace

const PropertyTable gLockInfoProperties = {
    {.constructor = "MVLockInfo", .recorded = kRecordCount | kRecordEmpty},
    {
        isValidProperty(),
        property(1, "lockToken", &QLockInfo::GetLockToken),
        property(2, "ownerName", &QLockInfo::GetOwnerName),
        property(3, "ownerDisplayName", &QLockInfo::GetOwnerDisplayName),
        method(4, "getUser", &QLockInfo::GetUser, {"project"}, {"user"}).guardedBy(refuseEmpty, 0),
    }};

}  // namespace MVScripting

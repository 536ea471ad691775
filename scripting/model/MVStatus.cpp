// The outcome of an operation of the core. Failures of the core reach scripts only this way.

#include "scripting/model/MVBase.h"
#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

// The core fills a list that its caller supplies, while a property row needs a function that
// returns its value. The list is new at each read, so nothing carries over from an earlier one.
QStatusList multiStatus(const QStatus& status) {
  QStatusList statuses;
  status.GetMultiStatus(statuses);
  return statuses;
}

}  // namespace

// With kProceed the core is asked even when the handle is empty. kRecordCount alone means that
// getStatusForObject() without its argument names the member in the caller's error list, while an
// argument of the wrong type is answered without such an entry.
const PropertyTable gStatusProperties = {
    {.constructor = "MVStatus", .recorded = kRecordCount, .whenEmpty = WhenEmpty::kProceed},
    {
        property(0, "severity", &QStatus::GetSeverity),
        property(1, "statusGenerator", &QStatus::GetStatusGenerator),
        property(2, "statusCode", &QStatus::GetStatusCode),
        property(3, "generatorCode", &QStatus::GetGeneratorCode),
        property(4, "statusText", &QStatus::GetStatusText),
        property(5, "moreStatusInfo", &QStatus::GetMoreStatusInfo),
        property(6, "isSuccess", &QStatus::IsSuccess),
        property(7, "isError", &QStatus::IsError),
        property(8, "isWarning", &QStatus::IsWarning),
        property(9, "isMultiStatus", &QStatus::IsMultiStatus),
        property(10, "multiStatus", multiStatus),
        method(11, "getAttachedObject", &QStatus::GetAttachedObject),
        method(12, "getStatusForObject", &QStatus::GetStatusForObject, {"object"}),
    }};

}  // namespace MVScripting

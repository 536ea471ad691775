/*
 * Lets scripts read a core notification and mark it as handled, through one table of fixed ids and
 * names.
 */
#include "scripting/model/MVNotify.h"

#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

// `data` is answered by MVNotify itself and not by the core's handle, so the row needs an MVNotify
// as its receiver.
const PropertyTable gNotifyProperties = {
    {.constructor = "MVNotify"},
    {
        isValidProperty(),
        property(1, "notifyType", &QNotify::GetNotifyType),
        property(2, "data", &MVNotify::getUserData),
        method(3, "setHandled", &QNotify::SetHandled).withoutResult(),
        method(4, "getHandled", &QNotify::GetHandled),
        method(5, "resetHandled", &QNotify::ResetHandled).withoutResult(),
        equalityOperator(),
    }};

}  // namespace MVScripting

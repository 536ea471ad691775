// A field that search results can be ranked by.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gSortCriteriaProperties = {
    {.constructor = "MVSortCriteria"},
    {
        isValidProperty(),
        property(1, "type", &QSortCriteria::GetType),
        property(2, "displayName", &QSortCriteria::GetDisplayName),
        property(3, "key", &QSortCriteria::GetKey),
        equalityOperator(),
    }};

}  // namespace MVScripting

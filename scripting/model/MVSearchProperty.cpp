// One condition of a search.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

// Puts a new condition in place of the old one. The texts need no check here: the QString
// conversions of the row have already refused other types and texts that the core would change.
void fromParts(QSearchProperty& condition, const QString& property, const QString& comparison,
               const QString& value) {
  condition = QSearchProperty(property, comparison, value);
}

}  // namespace

// On an empty condition the three properties succeed and answer nothing, because of kIgnore. The
// two methods set no such rule and follow the default of the class.
const PropertyTable gSearchPropertyProperties = {
    {.constructor = "MVSearchProperty"},
    {
        constructor(fromParts, {"property", "operator", "value"}),
        property(0, "property", &QSearchProperty::GetProperty).ifEmpty(WhenEmpty::kIgnore),
        property(1, "operator", &QSearchProperty::GetOperator).ifEmpty(WhenEmpty::kIgnore),
        property(2, "value", &QSearchProperty::GetValue).ifEmpty(WhenEmpty::kIgnore),
        method(3, "addCategory", &QSearchProperty::AddCategory, {"category"}).withoutResult(),
        method(4, "collectCategories", &QSearchProperty::CollectCategories),
        equalityOperator(),
    }};

}  // namespace MVScripting

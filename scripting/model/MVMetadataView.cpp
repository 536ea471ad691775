// One row of an asset's metadata, ready for display.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gMetadataViewProperties = {
    {.constructor = "MVMetadataView"},
    {
        isValidProperty(),
        property(1, "keyId", &QMetadataView::GetKeyId),
        property(2, "keyValue", &QMetadataView::GetKeyValue),
        property(3, "value", &QMetadataView::GetValue),
        property(4, "position", &QMetadataView::GetPosition),
        property(5, "path", &QMetadataView::GetPath),
        equalityOperator(),
    }};

}  // namespace MVScripting

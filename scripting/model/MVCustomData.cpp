// A record that a node offers beside its properties. `getInterface` reaches its real class.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gCustomDataProperties = {{.constructor = "MVCustomData"},
                                             {
                                                 isValidProperty(),
                                                 property(1, "dataID", &QCustomData::GetDataID),
                                                 equalityOperator(),
                                             }};

}  // namespace MVScripting

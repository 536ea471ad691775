// The few members that only folders have.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gFolderProperties = {
    {.constructor = "MVFolder"},
    {
        isValidProperty(),
        property(1, "isUmbrellaFolder", &QFolder::IsUmbrellaFolder),
        method(2, "isSpecialFolder", &QFolder::IsSpecialFolder, {"specialFolder"}),
        method(3, "ensureReplicaPath", &QFolder::EnsureReplicaPath),
        equalityOperator(),
    }};

}  // namespace MVScripting

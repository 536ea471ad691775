// A user of a server.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gUserProperties = {
    {},
    {
        isValidProperty(),
        property(1, "info", &QUser::GetInfo),
        property(2, "creationDate", &QUser::GetCreationDate),
        property(3, "email", &QUser::GetEmail),
        property(4, "isEnabled", &QUser::IsEnabled),
        property(5, "displayName", &QUser::GetDisplayname),
        property(6, "modificationDate", &QUser::GetModificationDate),
        property(7, "name", &QUser::GetName),
    }};

}  // namespace MVScripting

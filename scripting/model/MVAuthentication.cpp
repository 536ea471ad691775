// The core's request for credentials, which a script answers by filling it in.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

uint32_t retriesOf(const QAuthentication& request) { return request.GetRetries(); }

}  // namespace

const PropertyTable gAuthenticationProperties = {
    {.constructor = "MVAuthentication"},
    {
        isValidProperty(),
        property(1, "user", &QAuthentication::GetUser).writtenBy(setter(&QAuthentication::SetUser)),
        property(2, "password", &QAuthentication::GetPassword)
            .writtenBy(setter(&QAuthentication::SetPassword)),
        property(3, "persist", &QAuthentication::GetPersist)
            .writtenBy(setter(&QAuthentication::SetPersist)),
        property(4, "location", &QAuthentication::GetLocation)
            .writtenBy(setter(&QAuthentication::SetLocation)),
        property(5, "realm", &QAuthentication::GetRealm)
            .writtenBy(setter(&QAuthentication::SetRealm)),
        property(6, "retries", retriesOf).writtenBy(setter(&QAuthentication::SetRetries)),
        method(7, "getCanceled", &QAuthentication::GetCanceled),
        method(8, "setCanceled", &QAuthentication::SetCanceled).withoutResult(),
        equalityOperator(),
    }};

}  // namespace MVScripting

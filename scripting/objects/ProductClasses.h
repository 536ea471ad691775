#pragma once

#include <vector>

#include "coreclient/q/QSession.h"
#include "platform/ktcore/String.h"

namespace MVScripting {

// How the library was started. Only as an external library does it offer the class MVNotify.
enum class StartUp { kHost, kExternalLibrary };

// Makes the product's classes globals of every engine, MVSession standing for `session`, which may
// be empty. Answers their names, for LiveObject::removeFactory and Engine::invalidateClassAll.
std::vector<KtCore::String> registerProductClasses(const orvex::q::QSession& session,
                                                   StartUp startUp);

}  // namespace MVScripting

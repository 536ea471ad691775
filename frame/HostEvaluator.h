#pragma once

#include <string_view>

#include "coreclient/q/QCustomScript.h"
#include "frame/Morvane.h"

namespace MVScripting {

// Runs a host's UTF-8 script in the holder's engine, writes its value or its error to the standard
// output, and answers the error's code. Without a product session it runs nothing and answers kOk.
KtCore::Code evaluateForHost(const EngineHolder& holder, std::string_view script);

// The same for a custom script, as a host call of the handle.
KtCore::Code runCustomScript(Morvane& handle, const orvex::q::QCustomScript& script,
                             const orvex::q::QProject& project, HostCall::Purpose purpose);

}  // namespace MVScripting

#pragma once

#include "platform/corefoundation/CFBundle.h"

namespace ParleynUtils {

// The loaded framework of that name from the folder "Frameworks" beside the program's folder, from
// the program's folder itself, or from "Frameworks" beside this library; never from the working
// folder. Empty when there is none. Its code stays loaded.
CFRef<CFBundleRef> loadFramework(std::string_view name);

// Null when the framework lacks it.
void* getFrameworkFunction(CFBundleRef framework, const char* name);

}  // namespace ParleynUtils

#pragma once

#include "ui/core/ElementServices.h"

namespace Wexel {

// What a toolkit object is given so that the core can reach the classes of this folder.
ElementServices& standardElementServices();

}  // namespace Wexel

#pragma once

namespace Wexel {

// Registers every element class together with the creator of its widgets on this platform.
void registerElementClasses();

}  // namespace Wexel

/*
 * Describes the group element as a constant table that StandardElement reads; it needs no class of
 * its own.
 */
#include "ui/core/properties/ChildnameProperties.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ContainerProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/elements/ElementClasses.h"

namespace Wexel {

using namespace CreationFlag;

// The table lists no arguments, so `takeArguments` puts none and only looks for creation
// properties.
constexpr ElementClass kGroupElement = {
    .name = "Group",
    .typeWords = {{"group"}},
    .creationFlags = kContainer | kGraphics | kBackground,
    .tag = ElementTag::kGroup,
    .components = {own<ChildnameProperties>, shared<ComponentProperties>,
                   shared<ContainerProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>},
};

}  // namespace Wexel

/*
 * Describes the image element as a constant table that StandardElement follows when it creates
 * one.
 */
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ImageProperties.h"
#include "ui/elements/ElementClasses.h"

namespace Wexel {

using namespace CreationFlag;

// An image that its property refuses makes creation throw, because of mustBeAccepted; the creation
// properties follow as the second argument.
constexpr ElementClass kImageElement = {
    .name = "Image",
    .typeWords = {{"image"}},
    .creationFlags = kImage | kGraphics | kTitled,
    .tag = ElementTag::kImage,
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ImageProperties>, title<0>},
    .arguments = {{.property = PropertyID::kImage, .index = 0, .mustBeAccepted = true}},
    .propertiesIndex = 1,
};

}  // namespace Wexel

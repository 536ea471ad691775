#include "ui/core/properties/ImageProperties.h"

#include "ui/core/widget/UIWidget.h"
#include "ui/events/UIImage.h"

namespace Wexel {
namespace {

Variant asImage(const Variant& value) {
  if (value.as<UIImage>()) return value;
  return makeImage({value});
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("image", PropertyID::kImage, "string"),
       .convert = asImage,
       .push = [](UIWidget& widget,
                  const Variant& image) { widget.setImage(image.as<UIImage>()); }},
      {.info = readWrite("icon", PropertyID::kImage, "")},
  };
  return table;
}

}  // namespace

ImageProperties::ImageProperties() : UIElementProperties(members()) {}

}  // namespace Wexel

// An encoded picture, such as an asset's thumbnail.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

void fromData(QImage& image, int32_t height, int32_t width, const QString& mimeType,
              const Bytes& bytes, ByteCount length) {
  image = QImage({.width = width, .height = height}, mimeType, bytes.data.data(), length.value);
}

Variant sizeOf(const QImage& image) {
  QImageSize size = {};
  if (!image.GetSize(size)) return {};
  return makePlainObject({{"height", size.height}, {"width", size.width}});
}

Bytes dataOf(const QImage& image) { return {image.GetData(), image.GetDataLength()}; }

}  // namespace

const PropertyTable gImageProperties = {
    {.constructor = "MVImage"},
    {
        constructor(fromData, {"height", "width", "mimeType", "data", "dataLength"}),
        isValidProperty(),
        property(1, "size", sizeOf),
        property(2, "mimeType", &QImage::GetMimeType),
        property(3, "data", dataOf),
        property(4, "dataLength", &QImage::GetDataLength),
    }};

}  // namespace MVScripting

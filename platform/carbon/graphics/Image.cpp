/*
 * Wraps QImage pixels as CGImage objects and decodes PNG and JPEG data into them. A data provider
 * merely points at its creator's bytes; decode() reads them at once, so the finished image does
 * not depend on the provider. References are cast back without a check, so a CGImageRef passed in
 * must be a Bitmap and a provider must be a BorrowedData.
 */
#include "platform/carbon/qt/Image.h"

#include <QBuffer>
#include <QImageReader>
#include <utility>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Context.h"

namespace {

class BorrowedData final : public CGDataProvider {
 public:
  BorrowedData(void* info, const void* data, size_t size, CGDataProviderReleaseDataCallback release)
      : info_(info), data_(data), size_(size), release_(release) {}

  // The array refers to the borrowed memory without copying it, so it must not outlive this
  // object.
  QByteArray bytes() const {
    return QByteArray::fromRawData(static_cast<const char*>(data_), static_cast<qsizetype>(size_));
  }

 private:
  ~BorrowedData() override {
    // The creator gets its memory back here, with the same three values it handed over; the
    // callback may be null.
    if (release_) release_(info_, data_, size_);
  }

  void* info_;
  const void* data_;
  size_t size_;
  CGDataProviderReleaseDataCallback release_;
};

struct Bitmap final : CGImage {
  explicit Bitmap(QImage image) : pixels(std::move(image)) {}
  // Const, because toQImage hands out references to it that last as long as the image.
  const QImage pixels;
};

CGImageRef decode(CGDataProviderRef source, const char* format) {
  if (!source) return nullptr;
  carbon::startUp();  // Some decoders are plug-ins.

  QByteArray bytes = static_cast<BorrowedData*>(source)->bytes();
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  // Just the named format is tried, so JPEG bytes given to the PNG call yield null instead of an
  // image.
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return new Bitmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

const QImage& carbon::toQImage(CGImageRef image) { return static_cast<Bitmap*>(image)->pixels; }

QImage carbon::transformed(const QImage& image, HITransform transform) {
  if (transform == kHITransformNone) return image;

  constexpr int kFadedAlpha = 110;
  constexpr int kShadeAlpha = 90;
  // Disabled scales the whole pixel by 110/255, so an opaque one ends with alpha 110. Other
  // transforms lay black at 90/255 over it and keep its alpha: opaque white goes from 255 to 165.
  const bool fade = transform == kHITransformDisabled;
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&result);
  painter.setCompositionMode(fade ? QPainter::CompositionMode_DestinationIn
                                  : QPainter::CompositionMode_SourceAtop);
  painter.fillRect(result.rect(), QColor(0, 0, 0, fade ? kFadedAlpha : kShadeAlpha));
  painter.end();
  return result;
}

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback release) {
  return new BorrowedData(info, data, size, release);
}

CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source) {
  return decode(source, "png");
}

CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source) {
  return decode(source, "jpeg");
}

size_t CGImageGetWidth(CGImageRef image) { return image ? carbon::toQImage(image).width() : 0; }

size_t CGImageGetHeight(CGImageRef image) { return image ? carbon::toQImage(image).height() : 0; }

// The result is a new object even for kHITransformNone, when it shares its pixels with the source.
// A null image leaves the result untouched.
OSStatus HICreateTransformedCGImage(CGImageRef image, HITransform transform, CGImageRef* result) {
  if (!image) return paramErr;
  *result = new Bitmap(carbon::transformed(carbon::toQImage(image), transform));
  return noErr;
}

OSStatus HIViewDrawCGImage(CGContextRef context, const HIRect* bounds, CGImageRef image) {
  if (!context || !image) return paramErr;
  context->painter().drawImage(carbon::toQt(*bounds), carbon::toQImage(image));
  return noErr;
}

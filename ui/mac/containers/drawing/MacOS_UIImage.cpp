/*
 * Keeps one picture for each image state, as an icon reference or a CGImage. The constructor loads
 * resources at once and checks the format of other sources, which `getContent` decodes on first
 * use. A state with no picture of its own gets a transformed copy of the normal CGImage; if the
 * normal picture is an icon, the icon is shared and the transform is left to the drawing code.
 */
#include "ui/mac/containers/drawing/MacOS_UIImage.h"

#include "ui/core/Factory.h"
#include "ui/mac/containers/MacOS_ResourceNameService.h"
#include "ui/mac/containers/support/HostCallbacks.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr ImageSize kIconSize = {16, 16};

const MacOS_ResourceNameService& resourceNames() {
  return static_cast<MacOS_ResourceNameService&>(Factory::require().getResourceNameService());
}

HITransform lookOf(ImageState state) {
  switch (state) {
    case ImageState::kNormal: return kHITransformNone;
    case ImageState::kDisabled: return kHITransformDisabled;
    // All states besides normal and disabled share the selected look.
    default: return kHITransformSelected;
  }
}

}  // namespace

MacOS_UIImage::MacOS_UIImage(const Array& args) : UIImage(args) {
  for (const ImageState state : kImageStates) {
    if (getSourceKind(state) == ImageSource::kResource) {
      loadResource(state);
    } else if (getSourceKind(state) != ImageSource::kNone) {
      // Called for its check: an unknown format throws here and not at the first drawing.
      getFormat(state);
    }
  }
}

// An empty entry means the state has not been tried yet; an entry with kControlNoContent means it
// was tried and has no picture. The state's value is the index.
std::optional<ControlButtonContentInfo>& MacOS_UIImage::contentOf(ImageState state) {
  return contents_[static_cast<size_t>(state)];
}

void MacOS_UIImage::loadResource(ImageState state) {
  setFormat(state, detectFormat(state));
  getFormat(state);
  contentOf(state) = resourceNames().getImageContent(getName(state));
  // A known format is not enough: a colour icon resource is detected as kResource, yet yields no
  // content and ends here.
  if (!contentOf(state)) throw RuntimeError(kInvalidImageData);
}

ImageFormat MacOS_UIImage::detectFormat(ImageState state) {
  if (getSourceKind(state) != ImageSource::kResource) return UIImage::detectFormat(state);
  switch (resourceNames().getResourceKind(getName(state))) {
    case MacOS_ResourceNameService::Kind::kIcon: return ImageFormat::kResource;
    case MacOS_ResourceNameService::Kind::kPNG: return ImageFormat::kPNG;
    case MacOS_ResourceNameService::Kind::kJPEG: return ImageFormat::kJPEG;
    default: return ImageFormat::kUnknown;
  }
}

ImageSize MacOS_UIImage::getSize(ImageState state) {
  // Icons report a fixed 16 by 16; other pictures report their own pixel size.
  if (getIconRefWithTransform(state).icon) return kIconSize;
  const CGImageRef image = getCGImage(state);
  return {static_cast<uint32_t>(CGImageGetWidth(image)),
          static_cast<uint32_t>(CGImageGetHeight(image))};
}

void MacOS_UIImage::releaseStates() {
  // Fills the entries with empty contents instead of resetting them, so a later `getContent`
  // answers that there is no picture and does not decode again.
  contents_.fill(ControlButtonContentInfo());
  UIImage::releaseStates();
}

const ControlButtonContentInfo& MacOS_UIImage::getContent(ImageState state) {
  if (contentOf(state)) return *contentOf(state);

  CFRef<CGImageRef> image = getSourceKind(state) == ImageSource::kImageObject
                                ? hostImage(state)
                                : loadEncodedImage(state);
  // Deriving calls `getContent` again for the normal state. Excluding that state here is what ends
  // the recursion.
  if (!image && state != ImageState::kNormal) image = deriveImage(state);

  // The entry is made even without an image, which is how a failure is remembered. If something
  // above throws, the entry stays empty and the next call tries again.
  ControlButtonContentInfo& content = contentOf(state).emplace();
  if (image) content.contentType = kControlContentCGImageRef;
  content.imageRef = std::move(image);
  return content;
}

MacOS_UIImage::TransformedIcon MacOS_UIImage::getIconRefWithTransform(ImageState state) {
  // A state with content of its own needs no transform. If that content is a CGImage, the icon
  // here is null and the caller turns to `getCGImage`.
  if (getContent(state).contentType != kControlNoContent) return {getIconRef(state)};
  // For example, a disabled state whose normal picture is an icon has no CGImage to derive from,
  // so it gets the normal icon with kHITransformDisabled.
  return {getIconRef(ImageState::kNormal), lookOf(state)};
}

CFRef<CGImageRef> MacOS_UIImage::loadEncodedImage(ImageState state) {
  const std::string bytes = getData(state);
  if (bytes.empty()) return {};
  const CFRef source(CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr));
  switch (getCachedFormat(state)) {
    case ImageFormat::kPNG: return CFRef(CGImageCreateWithPNGDataProvider(source.get()));
    case ImageFormat::kJPEG: return CFRef(CGImageCreateWithJPEGDataProvider(source.get()));
    default: return {};
  }
}

CFRef<CGImageRef> MacOS_UIImage::hostImage(ImageState state) {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  LiveObject* object = getImageObject(state);
  if (!object || !host.provideImage) return {};
  // CFRef takes over the reference, as with the Create functions above, so the host must return an
  // image that the caller may release.
  return CFRef(host.provideImage(*object, host.userData));
}

CFRef<CGImageRef> MacOS_UIImage::deriveImage(ImageState state) {
  CFRef<CGImageRef> derived;
  // Null when the normal picture is an icon or absent; the result is then empty.
  if (const CGImageRef normal = getCGImage(ImageState::kNormal)) {
    checkOSStatus(HICreateTransformedCGImage(normal, lookOf(state), derived.out()));
  }
  return derived;
}

}  // namespace Wexel

#pragma once

#include <array>
#include <optional>

#include "platform/carbon/Icons.h"
#include "ui/events/UIImage.h"

namespace Wexel {

class MacOS_ResourceNameService;

// An image as the platform draws it. Resources are loaded at once; other sources are decoded when
// first needed, and only once, also when that fails. A state without a picture of its own gets the
// normal one, faded or darkened.
class MacOS_UIImage final : public UIImage {
 public:
  struct TransformedIcon {
    IconRef icon = nullptr;
    HITransform transform = kHITransformNone;
  };

  // Throws kInvalidImageData for a resource that cannot be loaded, or an unknown format.
  explicit MacOS_UIImage(const Array& args);

  // Every image on this platform is one.
  static MacOS_UIImage& from(UIImage& image) { return static_cast<MacOS_UIImage&>(image); }

  ImageSize getSize(ImageState state) override;
  void* getPlatformImage(ImageState state) override { return getCGImage(state); }
  void releaseStates() override;

  // Empty when there is no picture. What these answer stays the image's.
  const ControlButtonContentInfo& getContent(ImageState state);
  IconRef getIconRef(ImageState state) { return getContent(state).iconRef.get(); }
  CGImageRef getCGImage(ImageState state) { return getContent(state).imageRef.get(); }

  // The state's own icon, or else the normal one with the look of that state; or none.
  TransformedIcon getIconRefWithTransform(ImageState state);

 private:
  ImageFormat detectFormat(ImageState state) override;

  std::optional<ControlButtonContentInfo>& contentOf(ImageState state);
  void loadResource(ImageState state);
  CFRef<CGImageRef> loadEncodedImage(ImageState state);
  CFRef<CGImageRef> hostImage(ImageState state);
  CFRef<CGImageRef> deriveImage(ImageState state);

  std::array<std::optional<ControlButtonContentInfo>, kImageStates.size()> contents_;
};

}  // namespace Wexel

#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ktcore/FileSpec.h"
#include "ui/core/Types.h"

namespace Wexel {

enum class ImageState { kNormal = 0, kDisabled = 1, kPressed = 2, kRollover = 3 };
enum class ImageSource { kNone, kResource, kFile, kInlineData, kImageObject };
enum class ImageFormat { kUnknown, kResource, kPNG, kJPEG, kGIF, kPICT, kBMP };

inline constexpr std::array kImageStates = {ImageState::kNormal, ImageState::kDisabled,
                                            ImageState::kPressed, ImageState::kRollover};

struct ImageSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// The script class "WexelImage": a picture for each look of an element. This class records where
// they come from; the platform's subclass decodes them and derives those that were not given.
class UIImage : public LiveObject {
 public:
  static constexpr int32_t kInterfaceID = 'Uimg';

  // In pixels; 0 by 0 without a picture.
  virtual ImageSize getSize(ImageState state) = 0;
  virtual void* getPlatformImage(ImageState) { return nullptr; }

  ImageSource getSourceKind(ImageState state) const { return at(state).source; }
  const String& getName(ImageState state) const { return at(state).name; }
  const KtCore::FileSpec* getFile(ImageState state) const;
  String getPathname(ImageState state) const;
  LiveObject* getImageObject(ImageState state) const { return at(state).imageObject.get(); }

  // The bytes of a file or of inline data; empty for other sources and unreadable files.
  std::string getData(ImageState state) const;

  // Detects the format on first use, and throws kInvalidImageData when there is none.
  ImageFormat getFormat(ImageState state);
  ImageFormat getCachedFormat(ImageState state) const { return at(state).format; }
  bool hasFormat(ImageState state) const { return at(state).format != ImageFormat::kUnknown; }
  void setFormat(ImageState state, ImageFormat format) { at(state).format = format; }
  String getFormatName(ImageState state) const;  // of the cached format

  // Lets go of files and host objects; called when the toolkit ends. A subclass frees its pictures
  // first.
  virtual void releaseStates();

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;

  // Two images of one file are not equal: the file may have changed between them.
  bool operator==(const LiveObject& other) const override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  String toString() override;
  bool notify(KtCore::Message& message) override;

 protected:
  // One argument per state: PNG or JPEG data as a string of bytes, a resource name, a path, a File
  // or an image object of the host. Throws RuntimeError.
  explicit UIImage(const Array& args);

  // From the first bytes of the state's file.
  virtual ImageFormat detectFormat(ImageState state);

 private:
  struct StateImage {
    ImageSource source = ImageSource::kNone;
    ImageFormat format = ImageFormat::kUnknown;
    String name = {};
    std::optional<KtCore::FileSpec> file = {};
    std::string data = {};
    Ref<LiveObject> imageObject = {};

    bool operator==(const StateImage&) const = default;
  };

  static StateImage readState(const Variant& value);
  static StateImage readStateText(const String& text);

  StateImage& at(ImageState state) { return states_[static_cast<size_t>(state)]; }
  const StateImage& at(ImageState state) const { return states_[static_cast<size_t>(state)]; }

  std::array<StateImage, kImageStates.size()> states_;
};

// What the toolkit object's `newImage` makes of `args`. Throws RuntimeError: kMissingArgument when
// the first argument is undefined or there are more than four, kNotInitialized before the toolkit
// has started.
Ref<UIImage> makeImage(const Array& args);

// Gives the toolkit object `newImage`.
void installImageProperties(LiveObject& toolkit);

}  // namespace Wexel

/*
 * Creates script images from strings, files or other objects, with one source for each image
 * state. The constructor sorts each argument into inline data, a resource, a file or an image
 * object, and the accessors work from that record. File contents are not kept: they are read again
 * when data is asked for, and just their first bytes when the format must be found. When the
 * toolkit ends, files and image objects are released.
 */
#include "ui/events/UIImage.h"

#include <algorithm>

#include "platform/ktcore/Encoder.h"
#include "platform/ktcore/File.h"
#include "ui/core/Factory.h"
#include "ui/core/Identifiers.h"
#include "ui/core/RuntimeError.h"
#include "ui/core/WexelBase.h"
#include "ui/core/geometry/Dimension.h"

namespace Wexel {
namespace {

using KtCore::FileSpec;

enum : int32_t { kFormat = 'ifmt', kName = 'name', kPathname = 'pnam', kSize = 'size' };

constexpr LivePropertyInfo kTable[] = {
    {"format", kFormat, MemberKind::kReadOnly},
    {"name", kName, MemberKind::kReadOnly},
    {"pathname", kPathname, MemberKind::kReadOnly},
    {"size", kSize, MemberKind::kReadOnly},
};

// Indexed by the numeric value of ImageFormat, so the order here must follow that enum.
constexpr const char* kFormatNames[] = {"", "resource", "PNG", "JPEG", "GIF", "PICT", "BMP"};

// One 16-bit character stands for each byte, to match strings that carry binary data. Its length,
// 8, is also how much of a file `detectFormat` reads, which covers the 4 bytes that the JPEG test
// needs.
constexpr std::u16string_view kPNGSignature = u"\x89PNG\r\n\x1A\n";

bool isPNG(const String& bytes) { return bytes.view().starts_with(kPNGSignature); }

// The start of the image, then one of the sixteen application markers (JFIF, EXIF).
bool isJPEG(const String& bytes) {
  // FF D8 FF E1 passes; FF D8 FF DB does not, as its fourth byte is below E0. The prefix test
  // comes first and ensures that three characters exist.
  return bytes.view().starts_with(u"\xFF\xD8\xFF") && bytes[3] >= 0xE0 && bytes[3] <= 0xEF;
}

ImageFormat formatOf(const String& bytes) {
  if (isPNG(bytes)) return ImageFormat::kPNG;
  return isJPEG(bytes) ? ImageFormat::kJPEG : ImageFormat::kUnknown;
}

// Empty when the file cannot be read.
std::string readBytes(const FileSpec& spec, size_t limit = SIZE_MAX) {
  KtCore::File file(spec);
  std::string bytes;
  // The first failing step skips the rest, and whatever was read by then is dropped. An empty file
  // and an unreadable one therefore look alike to the caller.
  const bool isRead =
      file.open("rb") == kOk && file.seek(0) == kOk && file.readBytes(bytes, limit) == kOk;
  return isRead ? bytes : std::string();
}

bool hasImageArguments(const Array& args) {
  // Too many arguments fail this test just as a missing first one does, and both callers report
  // kMissingArgument.
  return args[0].isDefined() && args.length() <= std::ssize(kImageStates);
}

class WexelImageProperties final : public KtCore::LiveComponent {
 public:
  WexelImageProperties() {
    static constexpr int32_t kNewImage = 0x1000;
    static constexpr LivePropertyInfo kMembers[] = {{"newImage", kNewImage, MemberKind::kMethod}};
    static const LivePropertyManager manager(kMembers);
    setPropertyManager(&manager);
  }

  // The id is not examined, since this component has a single member.
  Code call(LiveObject&, int32_t, const Array& args, Variant& result, Error* errors) override {
    // Alone, so that the error names the member.
    if (!hasImageArguments(args)) return kMissingArgument;
    return catchErrors(errors, [&] {
      result = makeImage(args);
      return kOk;
    });
  }
};

}  // namespace

UIImage::UIImage(const Array& args) : LiveObject("WexelImage") {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);

  for (const ImageState state : kImageStates) {
    const Variant& source = args[static_cast<int32_t>(state)];
    // The argument's position is the state's number. An omitted state keeps its default record,
    // but the normal state is read even when undefined, so that `readState` rejects it.
    if (source.isDefined() || state == ImageState::kNormal) at(state) = readState(source);
  }
  // Comes last, so an image whose arguments were refused has not been registered.
  if (WexelBase* toolkit = WexelBase::get()) toolkit->addListener(*this, kToolkitTerminating);
}

UIImage::StateImage UIImage::readState(const Variant& value) {
  if (value.isString()) return readStateText(value.getString());
  if (const FileSpec* file = value.getFileSpec()) {
    return {.source = ImageSource::kFile, .name = file->getName(), .file = *file};
  }
  if (LiveObject* object = value.getLiveObject()) {
    return {.source = ImageSource::kImageObject,
            .format = ImageFormat::kResource,
            .imageObject = object};
  }
  throw RuntimeError(kBadArgument, value);
}

UIImage::StateImage UIImage::readStateText(const String& text) {
  // The order decides ambiguous text: image data first, then a resource name, then a path. A
  // resource thus hides a file of the same name.
  if (const ImageFormat format = formatOf(text); format != ImageFormat::kUnknown) {
    return {.source = ImageSource::kInlineData,
            .format = format,
            .data = text.encode(KtCore::Encoder::getBinary())};
  }
  if (Factory::require().getResourceNameService().findResource(text)) {
    return {.source = ImageSource::kResource, .format = ImageFormat::kResource, .name = text};
  }
  FileSpec file(text);
  ignoreCode(file.resolveInPlace(), "a file that cannot be resolved is not found below");
  if (!file.isFile()) throw RuntimeError(KtCore::kFileNotFound, text);
  // The name is the text as the script wrote it, whereas a file object contributes its own file
  // name.
  return {.source = ImageSource::kFile, .name = text, .file = file};
}

const FileSpec* UIImage::getFile(ImageState state) const {
  // Points into the state's record, so it must not be kept past `releaseStates`, which empties it.
  return at(state).file ? &*at(state).file : nullptr;
}

String UIImage::getPathname(ImageState state) const {
  const FileSpec* file = getFile(state);
  return file ? file->getResolvedPath() : String();
}

std::string UIImage::getData(ImageState state) const {
  const FileSpec* file = getFile(state);
  // Without a file this is the inline data, which is empty for a resource or an image object.
  return file ? readBytes(*file) : at(state).data;
}

ImageFormat UIImage::detectFormat(ImageState state) {
  const FileSpec* file = getFile(state);
  if (!file) return ImageFormat::kUnknown;
  return formatOf(KtCore::Encoder::getBinary().decode(readBytes(*file, kPNGSignature.size())));
}

ImageFormat UIImage::getFormat(ImageState state) {
  // A file is examined on the first request and the result is stored for later ones. If still no
  // format is known after that, the image data is invalid.
  if (!hasFormat(state)) setFormat(state, detectFormat(state));
  if (!hasFormat(state)) throw RuntimeError(kInvalidImageData);
  return getCachedFormat(state);
}

String UIImage::getFormatName(ImageState state) const {
  // Reads the stored format only and never opens the file, so the answer can change once
  // `getFormat` has run.
  return kFormatNames[static_cast<size_t>(getCachedFormat(state))];
}

void UIImage::releaseStates() {
  for (StateImage& state : states_) {
    // Names, formats and inline data stay, so those can still be read afterwards.
    state.file.reset();
    state.imageObject = nullptr;
  }
  stopListening();
}

void* UIImage::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

bool UIImage::operator==(const LiveObject& other) const {
  if (this == &other) return true;
  const auto* image = dynamic_cast<const UIImage*>(&other);
  const auto hasFile = [](const StateImage& state) { return state.file.has_value(); };
  // An image that holds a file equals only itself: two images made from one path differ, since the
  // file may change between reads. Without files, the records of all states are compared.
  return image && std::ranges::none_of(states_, hasFile) && states_ == image->states_;
}

Code UIImage::get(int32_t id, Variant& result, Error* errors) {
  constexpr ImageState kNormal = ImageState::kNormal;
  switch (id) {
    case kFormat: result = getFormatName(kNormal); return kOk;
    case kName: result = getName(kNormal); return kOk;
    case kPathname: result = getPathname(kNormal); return kOk;
    case kSize:
      return catchErrors(errors, [&] {
        const auto [width, height] = getSize(kNormal);
        // The casts drop any fraction.
        result = makeRef<Dimension>(static_cast<int32_t>(width), static_cast<int32_t>(height));
        return kOk;
      });
    default: return LiveObject::get(id, result, errors);
  }
}

String UIImage::toString() {
  const String& name = getName(ImageState::kNormal);
  // Images from inline data or from an object have no name and use the base class's text.
  return name.empty() ? LiveObject::toString() : name;
}

bool UIImage::notify(KtCore::Message& message) {
  if (message.getID() == kToolkitTerminating) releaseStates();
  return false;
}

Ref<UIImage> makeImage(const Array& args) {
  // Repeated here for callers that do not come through the script method.
  if (!hasImageArguments(args)) throw RuntimeError(kMissingArgument);
  return Factory::require().newImage(args);
}

void installImageProperties(LiveObject& toolkit) {
  toolkit.addComponent(*makeRef<WexelImageProperties>());
}

}  // namespace Wexel

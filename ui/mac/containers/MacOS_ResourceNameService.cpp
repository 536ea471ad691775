/*
 * Turns a resource name into a kind or into drawable button content. The base class's lookup gives
 * a type and an id; the type tells a system icon, fetched from the system by its id, from a host
 * resource, which is searched for under the known picture types and decoded. A name that leads to
 * no picture ends as kNone or as an empty optional.
 */
#include "ui/mac/containers/MacOS_ResourceNameService.h"

#include "platform/carbon/Resources.h"

namespace Wexel {
namespace {

using Kind = MacOS_ResourceNameService::Kind;

constexpr ResourceEntry kSystemIconNames[] = {
    {"SystemErrorIcon", kAlertStopIcon},       {"SystemWarningIcon", kAlertCautionIcon},
    {"SystemInformationIcon", kAlertNoteIcon}, {"SystemFolderIcon", kGenericFolderIcon},
    {"SystemFolderOpenIcon", kOpenFolderIcon},
};
// The icons' creator code serves as the table's type, and the methods below recognise a system
// icon by it.
constexpr ResourceTable kSystemIcons{.type = kSystemIconsCreator, .resources = kSystemIconNames};

struct ImageResource {
  Kind kind = Kind::kNone;
  const ResourceData* data = nullptr;
};

// The types are tried in the order of the table and the first hit wins, so an id that has both a
// 'PNGf' and a 'JPGf' resource counts as a PNG.
ImageResource findImageResource(int32_t id) {
  constexpr std::pair<ResType, Kind> kTypes[] = {
      {'cicn', Kind::kIcon}, {'PNGf', Kind::kPNG}, {'JPGf', Kind::kJPEG}};
  for (const auto& [type, kind] : kTypes) {
    if (const ResourceData* data = Get1Resource(type, static_cast<ResID>(id))) return {kind, data};
  }
  return {};
}

CFRef<CGImageRef> decode(const ImageResource& resource) {
  // This also keeps the null data of a kNone result from being read below.
  if (resource.kind != Kind::kPNG && resource.kind != Kind::kJPEG) return {};
  // With no release callback the provider borrows the bytes, so the resource must stay loaded
  // while the image may still read them.
  const CFRef bytes(
      CGDataProviderCreateWithData(nullptr, resource.data->data(), resource.data->size(), nullptr));
  if (!bytes) return {};
  return CFRef(resource.kind == Kind::kPNG ? CGImageCreateWithPNGDataProvider(bytes.get())
                                           : CGImageCreateWithJPEGDataProvider(bytes.get()));
}

}  // namespace

const ResourceTable& MacOS_ResourceNameService::getSystemIcons() { return kSystemIcons; }

Kind MacOS_ResourceNameService::getResourceKind(const String& name) const {
  const std::optional<Resource> resource = findResource(name);
  if (!resource) return Kind::kNone;
  return resource->type == kSystemIconsCreator ? Kind::kIcon : findImageResource(resource->id).kind;
}

std::optional<ControlButtonContentInfo> MacOS_ResourceNameService::getImageContent(
    const String& name) const {
  const std::optional<Resource> resource = findResource(name);
  if (!resource) return std::nullopt;

  ControlButtonContentInfo content;
  if (resource->type == kSystemIconsCreator) {
    content.contentType = kControlContentIconRef;
    GetIconRef(kOnSystemDisk, kSystemIconsCreator, resource->id, content.iconRef.out());
  } else {
    content.contentType = kControlContentCGImageRef;
    content.imageRef = decode(findImageResource(resource->id));
  }
  // The content type is set in both branches whether or not a picture was found, so the references
  // decide.
  return content.iconRef || content.imageRef ? std::optional(content) : std::nullopt;
}

}  // namespace Wexel

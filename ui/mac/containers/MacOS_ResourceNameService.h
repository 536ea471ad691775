#pragma once

#include "platform/carbon/Icons.h"
#include "ui/core/ResourceNameService.h"

namespace Wexel {

// Finds the pictures behind resource names: the system's icons, and the PNG and JPEG resources of
// the host. It has no texts.
class MacOS_ResourceNameService final : public ResourceNameService {
 public:
  enum class Kind { kNone = 0, kIcon = 1, kPNG = 2, kJPEG = 3 };

  using ResourceNameService::ResourceNameService;

  // "SystemWarningIcon" and its kin.
  static const ResourceTable& getSystemIcons();

  Kind getResourceKind(const String& name) const;

  // Empty for an unknown name, for damaged data, and for a colour icon resource.
  std::optional<ControlButtonContentInfo> getImageContent(const String& name) const;

 private:
  std::optional<String> loadResourceText(const Resource&) override { return std::nullopt; }
};

}  // namespace Wexel

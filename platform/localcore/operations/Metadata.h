// Attribute lists, XMP packets and thumbnails in the store.
#pragma once

#include "platform/localcore/entities/File.h"
#include "platform/localcore/values/AttributeList.h"
#include "platform/localcore/values/Records.h"

namespace localcore {

// `owner` is a project, asset or version. Nodes that no longer exist are left out.
Ref<AttributeList> loadMetadata(Catalog& catalog, Id owner);
// For the inside of a change.
void saveMetadata(Catalog& catalog, Id owner, const AttributeList& metadata);

void editMetadata(Project& project, Asset& asset, const Flags& flags,
                  const std::function<void(AttributeList&)>& edit);

// A row for each attribute of that namespace.
List<MetadataView> metadataView(Asset& asset, const std::string& space);

// The packet is opaque, and an empty one is none.
std::string xmpOf(Entry& entry);
void saveXmp(File& file, std::string_view packet);

// Null when there is none.
Ref<Image> thumbnailOf(Entry& entry);
void saveThumbnail(Entry& entry, const Image& image);

// All three, for a copy of an asset.
void copyMetadata(Entry& from, Entry& to);

}  // namespace localcore

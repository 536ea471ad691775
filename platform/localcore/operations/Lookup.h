// From URLs, paths and ids to entities. A file URL stands for the asset whose working copy it
// names.
#pragma once

#include "platform/localcore/entities/Asset.h"

namespace localcore {

// A location is a URL or a path.
Ref<Url> urlOfLocation(const std::string& location);
Ref<Url> urlOfPath(const std::string& path);

// These fail when there is no such thing.
Ref<Project> projectAt(Catalog& catalog, const Url& url);
Ref<Asset> assetAt(Catalog& catalog, const Url& url);
Ref<Node> nodeAt(Catalog& catalog, const Url& url);

// These answer null.
Ref<Asset> assetWithID(Catalog& catalog, const std::string& id);
Ref<Node> nodeWithID(Catalog& catalog, const std::string& id);

// Where the working copy of what a URL names is or would be; none unless its project is mounted.
std::optional<std::string> replicaPathOf(Catalog& catalog, const Url& url);

// Absolute, and with the links in its existing part resolved.
std::string realPath(const std::string& path);

}  // namespace localcore

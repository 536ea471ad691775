/*
 * Turns URLs, paths and ids into the catalog's objects. addressOf reduces a URL to a project and a
 * list of names, by way of the mounts for a file path and by its segments for a product URL;
 * assetAt then walks those names down from the root. nodeAt adds servers, projects and the nodes
 * that a query names, and nodeWithID tries ids before it reads the text as a URL. Inside, a null
 * means not found, and found() turns it into a failure with the URL.
 */
#include "platform/localcore/operations/Lookup.h"

#include <filesystem>

#include "platform/localcore/entities/Collection.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/values/FileSpec.h"

namespace localcore {

namespace fs = std::filesystem;

namespace {

// A project and the names that lead down from its root.
struct Address {
  Ref<Project> project;
  std::vector<std::string> names;
};

[[noreturn]] void failUnknown(const Url& url) {
  fail(StatusCode::kNoSuchResource, "There is nothing at " + inQuotes(url.text()));
}

template <class T>
Ref<T> found(Ref<T> object, const Url& url) {
  if (!object) failUnknown(url);
  return object;
}

// Links are resolved up to the working folder, but not inside it.
Address addressOfPath(Catalog& catalog, const fs::path& path) {
  const std::vector<Mount> mounts = Mount::all(catalog.store());
  fs::path folder;
  // Grows the path name by name and resolves it each time, stopping at the first folder within a
  // mount. With a mount at /work/site and /home/cur linking to it, /home/cur/img/a.png stops at
  // cur and leaves img and a.png as names.
  for (auto step = path.begin(); step != path.end();) {
    folder /= *step++;
    const std::string real = realPath(folder);
    for (const Mount& mount : mounts) {
      if (!isAtOrBelow(real, mount.path)) continue;
      Address address{catalog.byId<Project>(mount.project), {}};
      // A link may lead deeper than the mount itself: if it resolves to /work/site/img, then img
      // comes before the names still to be read.
      for (const fs::path& name : fs::path(real.substr(mount.path.size())).relative_path())
        address.names.push_back(name);
      address.names.insert(address.names.end(), step, path.end());
      return address;
    }
  }
  return {};
}

// The project is null when there is none.
Address addressOf(Catalog& catalog, const Url& url) {
  if (const auto path = url.filePath()) return addressOfPath(catalog, absolutePath(*path));
  if (!url.isProductUrl())
    fail(StatusCode::kIllegalUrl, inQuotes(url.text()) + " is no URL of a server or file");
  // An address elsewhere, or with a port, has to belong to a known server that is online before
  // its segments are looked up.
  if (!url.isOnThisMachine() || !url.parts().port.empty())
    found(Server::find(catalog, url.text()), url)->requireOnline();

  const std::vector<std::string> names = url.segments();
  // A URL of the server alone names no project; the line below needs at least one name.
  if (names.empty()) return {};
  // For the segments site, img and a.png the project is site, and the names are img and a.png.
  return {Server::local(catalog)->projectNamed(names.front()), {names.begin() + 1, names.end()}};
}

Ref<Version> versionNumbered(Entry& entry, const std::string& number) {
  const auto id = entry.db().one<Id>("SELECT id FROM versions WHERE asset = ? AND number = ?",
                                     entry.id(), number);
  // The cast is reached only when the entry has a version by that number, which a folder does not.
  return id ? Version::of(static_cast<File&>(entry), *id) : nullptr;
}

// The nodes whose URL is a server's or a project's with a query.
Ref<Node> nodeByQuery(Catalog& catalog, const Url& url) {
  if (const auto name = url.queryValue("user")) return User::named(catalog, *name);
  if (const auto key = url.queryValue("place")) {
    const auto kind = Place::kindNamed(*key);
    // An unknown place gives null, which nodeAt reports as nothing being there.
    if (!kind) return nullptr;
    return url.segments().empty() ? Place::ofSession(catalog, *kind)
                                  : Place::ofProject(*projectAt(catalog, url), *kind);
  }
  const Ref<Collection> collection =
      Collection::withID(catalog, url.queryValue("collection").value_or(""));
  const auto memberID = url.queryValue("member");
  if (!collection || !memberID) return collection;
  const Ref<Entry> member = assetWithID(catalog, *memberID).as<Entry>();
  // An entry that exists but is not in the collection counts as not found.
  return member && collection->has(*member) ? collection->aliasOf(*member) : nullptr;
}

}  // namespace

std::string realPath(const std::string& path) {
  // weakly_canonical resolves the part of the path that exists and keeps the rest, so a path to
  // something not yet made works too.
  return absolutePath(fs::weakly_canonical(absolutePath(path)).native());
}

Ref<Url> urlOfLocation(const std::string& location) {
  return location.starts_with('/') ? urlOfPath(location) : make<Url>(location);
}

Ref<Url> urlOfPath(const std::string& path) {
  const FileSpec spec(absolutePath(path));
  // A trailing slash makes it a folder even when nothing is there. It is looked for in the text as
  // given, before the path is made absolute.
  return Url::ofFile(spec.path(), path.ends_with('/') || spec.isDirectory());
}

Ref<Project> projectAt(Catalog& catalog, const Url& url) {
  return found(addressOf(catalog, url).project, url);
}

Ref<Asset> assetAt(Catalog& catalog, const Url& url) {
  const auto [project, names] = addressOf(catalog, url);
  Ref<Entry> entry = found(project, url)->root();
  // Each step needs a folder, so a name below a file fails just like a name that is missing.
  for (const std::string& name : names)
    entry = found(found(entry.as<Folder>(), url)->child(name), url);

  if (const auto number = url.queryValue("version"))
    return found(versionNumbered(*entry, *number), url);
  return entry;
}

Ref<Node> nodeAt(Catalog& catalog, const Url& url) {
  // With at most one segment the URL is a server's or a project's, and only there does a query
  // name a node. A project's URL without a query goes on to assetAt.
  if (url.isProductUrl() && url.segments().size() <= 1) {
    if (!url.parts().query.empty() && url.isOnThisMachine())
      return found(nodeByQuery(catalog, url), url);
    if (url.segments().empty()) return found(Server::find(catalog, url.text()), url);
  }
  const Ref<Asset> asset = assetAt(catalog, url);
  // An asset URL that ends at the root stands for the project.
  if (asset->entry().isRoot()) return asset->project();
  return asset;
}

Ref<Asset> assetWithID(Catalog& catalog, const std::string& id) {
  Database& db = catalog.store().db();
  if (const auto asset = db.one<Id>("SELECT id FROM assets WHERE id = ?", id))
    return catalog.entry(*asset);
  const auto version = db.one<VersionRow>("SELECT * FROM versions WHERE id = ?", id);
  if (!version) return nullptr;
  // The version is reached through its file, whose id is in the version's row.
  return Version::of(*catalog.entry(version->asset).as<File>(), version->id);
}

Ref<Node> nodeWithID(Catalog& catalog, const std::string& id) {
  if (Ref<Node> asset = assetWithID(catalog, id)) return asset;
  if (Ref<Node> project = Server::local(catalog)->projectWithID(id)) return project;
  if (Ref<Node> collection = Collection::withID(catalog, id)) return collection;
  try {
    // The Url is built inside the try, so text that is neither an id nor a legal URL gives null.
    // Failures with other codes go on to the caller.
    return nodeAt(catalog, Url(id));
  } catch (const Failure& failure) {
    if (failure.code != StatusCode::kNoSuchResource && failure.code != StatusCode::kIllegalUrl)
      throw;
    return nullptr;
  }
}

std::optional<std::string> replicaPathOf(Catalog& catalog, const Url& url) {
  const auto [project, names] = addressOf(catalog, url);
  const auto copy = project ? WorkingCopy::ifMounted(*project) : std::nullopt;
  // A URL with a query, such as one for a version, has no path of its own in the working folder.
  if (!copy || !url.parts().query.empty()) return std::nullopt;

  std::string path;
  // The names are checked but not looked up, so the answer can be a path where nothing exists yet.
  for (const std::string& name : names) {
    checkName(name);
    path = joinPath(path, name);
  }
  return copy->folder().absolute(path);
}

}  // namespace localcore

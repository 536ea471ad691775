// The project's procedures that change its assets or their working copies.

#include "platform/localcore/operations/Creation.h"
#include "platform/localcore/operations/Groups.h"
#include "platform/localcore/operations/History.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/operations/Moves.h"
#include "platform/localcore/operations/Transfers.h"
#include "platform/localcore/operations/Trash.h"
#include "platform/localcore/procedures/Procedures.h"

namespace localcore {

namespace {

namespace row = proc::Project;
using Name = const std::string&;
using Assets = const List<Asset>&;
using Files = const List<File>&;
using Nodes = const List<Node>&;

enum class Locks { kRelease, kKeep };

template <Locks kLocks>
Ref<Status> sendWithMetadata(Project& project, Assets assets, Name comment, AttributeList& metadata,
                             Flags& flags) {
  return checkIn(project, assets, {comment, metadata, flags, kLocks == Locks::kKeep});
}

template <Locks kLocks>
Ref<Status> send(Project& project, Assets assets, Name comment, Flags& flags) {
  AttributeList none;
  return sendWithMetadata<kLocks>(project, assets, comment, none, flags);
}

Ref<Status> ensureVersion(Project& project, File& file, int32_t& didUpload, Flags& flags) {
  didUpload = 0;
  // Without a working copy, the version that the server has is all there is.
  if (project.ownEntry(file).exists(Aspect::kServer) && !file.exists(Aspect::kLocal))
    return make<Status>();
  return checkIn(project, {Ref(&file)},
                 {.comment = "", .metadata = {}, .flags = flags, .keepsLocks = true}, &didUpload);
}

template <auto kLock>
Ref<Status> lockFor(Project& project, Assets assets, int32_t seconds, int32_t& hasDuration,
                    Flags& flags) {
  const Ref<Status> status = kLock(project, assets, seconds, flags);
  hasDuration = seconds > 0 && (status->isSuccess() || status->isMultiStatus());
  return status;
}

void bindTransfers(ProcedureTable& table) {
  table.bind<row::CheckIn>(send<Locks::kRelease>);
  table.bind<row::CheckIn2>(sendWithMetadata<Locks::kRelease>);
  table.bind<row::Upload>(send<Locks::kKeep>);
  table.bind<row::Upload2>(sendWithMetadata<Locks::kKeep>);
  table.bind<row::EnsureVersion>(ensureVersion);
  table.bind<row::EnsureVersion2>(
      [](Project& project, File& file, int32_t& didUpload, Flags& flags, int32_t /*reason*/) {
        return ensureVersion(project, file, didUpload, flags);
      });
  table.bind<row::Download>(download);
  table.bind<row::Revert>(revert);
  table.bind<row::RemoveReplicas>(removeReplicas);
  table.bind<row::RemoveWorkingStore>(removeWorkingStore);

  table.bind<row::CheckOut>(lockFor<checkOut>);
  table.bind<row::Lock>(lockFor<lock>);
  table.bind<row::MarkInUse>([](Project& project, Files files, Flags& flags) {
    return lock(project, listOf<Asset>(files), 0, flags);
  });
  table.bind<row::CancelCheckOut>(unlock);
  table.bind<row::Unlock>(unlock);
  table.bind<row::ReleaseAnyLock>(releaseAnyLock);
}

void newFile(Project& project, Folder& parent, Name name, Name comment, Name contentPath,
             Name mimeType, int32_t /*xmpType*/, const void* xmp, int32_t xmpSize,
             AttributeList& metadata, Out<File> file, Flags& flags) {
  file = createFile(project, parent,
                    {name, comment, contentPath, mimeType, bytesOf(xmp, xmpSize), metadata}, flags);
}

Ref<Status> moveExcept(Project& project, Assets assets, Assets exceptions, bool include,
                       Folder& destination, Container& moved, Flags& flags) {
  return moveAssets(project, assets, {exceptions, include}, destination, moved, flags);
}

void renameExcept(Project& project, Asset& asset, Assets exceptions, bool include, Name name,
                  Out<Asset> renamed, Flags& flags) {
  renamed = renameAsset(project, asset, {exceptions, include}, name, flags);
}

void bindStructure(ProcedureTable& table) {
  table.bind<row::CreateFolder>(
      [](Project& project, Folder& parent, Name name, Out<Folder> folder, Flags& flags) {
        folder = createFolder(project, parent, name, flags);
      });
  table.bind<row::CreateFile3>(newFile);
  table.bind<row::CopyAssets>(copyAssets);
  table.bind<row::DuplicateAsset>(
      [](Project& project, Asset& asset, Name name, Out<Asset> copy, Flags& flags) {
        copy = duplicate(project, asset, name, flags);
      });
  table.bind<row::MoveAssetsWithExceptions>(moveExcept);
  table.bind<row::MoveAssets>(
      [](Project& project, Assets assets, Folder& destination, Container& moved, Flags& flags) {
        return moveAssets(project, assets, {}, destination, moved, flags);
      });
  table.bind<row::RenameAssetWithExceptions>(renameExcept);
  table.bind<row::RenameAsset>(
      [](Project& project, Asset& asset, Name name, Out<Asset> renamed, Flags& flags) {
        renamed = renameAsset(project, asset, {}, name, flags);
      });
  table.bind<row::DeleteAssets>(deleteAssets);
  table.bind<row::UnDeleteAssets>(undeleteAssets);
}

void bindVersions(ProcedureTable& table) {
  table.bind<row::ExploreVersions>([](Project& project, File& file, Container& versions, Flags&) {
    project.requireOwn(file);
    versions.assign(file.versions());
  });
  table.bind<row::RollForward>(rollForward);
  table.bind<row::DeleteVersions>(deleteVersions);
  table.bind<row::DeleteVersionHistory>(deleteHistory);
  table.bind<row::PreviewVersion>([](Project& project, Version& version, Name proposed, Text& path,
                                     Flags&) { path.assign(preview(project, version, proposed)); });
  table.bind<row::PreviewVersion2>([](Project& project, Version& version, Text& path, Flags&) {
    path.assign(preview(project, version, ""));
  });
}

void bindGroups(ProcedureTable& table) {
  table.bind<row::MakeAlternates>(makeAlternates);
  table.bind<row::MakeAlternateFromVersion>(
      [](Project& project, Version& version, Name name, Out<File> alternate) {
        alternate = makeAlternateFromVersion(project, version, name);
      });
  table.bind<row::RemoveAlternates>(removeAlternates);
  table.bind<row::SetPreferredAlternate>(setPreferredAlternate);
  table.bind<row::GetPreferredAlternate>([](Project& project, File& file, Out<File> preferred) {
    project.requireOwn(file);
    preferred = preferredAlternate(file);
  });
  table.bind<row::ExploreAlternates>(
      [](Project& project, File& file, Container& alternates, Flags&) {
        project.requireOwn(file);
        alternates.assign(file.alternates());
      });

  table.bind<row::CreateCollection>(
      [](Project& project, Node& parent, Name name, Out<Node> collection, Nodes members, Flags&) {
        collection = createCollection(project, parent, name, members);
      });
  table.bind<row::AddMembers>([](Project& project, Node& collection, Nodes members, Flags&) {
    return addMembers(project, collection, members);
  });
  table.bind<row::RemoveMembers>([](Project& project, Node& collection, Nodes members, Flags&) {
    return removeMembers(project, collection, members);
  });
}

void bindAttributes(ProcedureTable& table) {
  table.bind<row::GetProjectMetadata>(
      [](Project& project) { return loadMetadata(project.catalog(), project.id()); });
  table.bind<row::SetProjectMetadata>([](Project& project, AttributeList& metadata, Flags&) {
    project.catalog().change([&] {
      project.requireExists();
      saveMetadata(project.catalog(), project.id(), metadata);
    });
  });
  table.bind<row::SetAssetMetadata>(
      [](Project& project, Asset& asset, AttributeList& given, Flags& flags) {
        editMetadata(project, asset, flags, [&](AttributeList& metadata) { metadata = given; });
      });
  table.bind<row::AddAssetMetadata>([](Project& project, Asset& asset, AttributeList& given,
                                       Flags& flags) {
    editMetadata(project, asset, flags, [&](AttributeList& metadata) { metadata.merge(given); });
  });
  table.bind<row::RemoveAssetMetadata>(
      [](Project& project, Asset& asset, AttributeList& given, Flags& flags) {
        editMetadata(project, asset, flags, [&](AttributeList& metadata) {
          for (const Attribute& attribute : given.attributes())
            metadata.remove(attribute.space, attribute.name);
        });
      });
  // Views are read when they are asked for, so there is nothing to fetch ahead.
  table.bind<row::ExploreMetadataView>(
      [](Project& project, Assets assets, Text&) { return refresh(project, assets, {}); });
}

// Packets are kept in the store only, never written into working files.
void preflightSetXmp(Project& project, Files files, Container& onServer, Container& locally,
                     Container& failures, Flags&) {
  project.requireExists();
  List<File> accepted, refused;
  for (const Ref<File>& file : files) {
    const bool writeable = file->project().get() == &project && file->exists(Aspect::kServer) &&
                           file->lockState() != orvex::LockState::kRemoteLock;
    (writeable ? accepted : refused).push_back(file);
  }
  onServer.assign(accepted);
  locally.clear();
  failures.assign(refused);
}

void bindPacketsAndImages(ProcedureTable& table) {
  table.bind<row::SetXMP>(
      [](Project& project, File& file, const void* data, int32_t size, Flags& flags) {
        project.catalog().change([&] {
          project.requireOwn(file);
          respectLock(file, flags);
          saveXmp(file, bytesOf(data, size));
        });
      });
  table.bind<row::PreflightSetXMP>(preflightSetXmp);
  table.bind<row::SetThumbnail>([](Project& project, Asset& asset, Image& image, Flags&) {
    project.catalog().change([&] { saveThumbnail(project.ownEntry(asset), image); });
  });
  table.bind<row::ExplorePreviewData>(
      [](Project& project, Asset& asset, int32_t /*width*/, int32_t /*height*/) {
        project.requireOwn(asset);
        if (!thumbnailOf(asset.entry()))
          fail(StatusCode::kFunctionalityNotSupported, "The local server renders no previews");
      });
}

}  // namespace

void bindProjectOperations(ProcedureTable& table) {
  bindTransfers(table);
  bindStructure(table);
  bindVersions(table);
  bindGroups(table);
  bindAttributes(table);
  bindPacketsAndImages(table);
}

}  // namespace localcore

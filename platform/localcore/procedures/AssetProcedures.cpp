// Assets, and their folder, file and version parts.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <thread>

#include "platform/localcore/entities/FileNotes.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Groups.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/operations/Search.h"
#include "platform/localcore/operations/Transfers.h"
#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/values/MimeTypes.h"

namespace localcore {

namespace {

using Name = const std::string&;

// openInExternalApp answers with these numbers instead of failing the procedure.
constexpr int32_t kNoError = 0;
constexpr int32_t kFileNotFoundError = -43;
constexpr int32_t kNoApplicationError = -10814;

// Serves GetXMP for assets and for files. A folder has no bytes to give: the answer is false, and
// data and size stay as the caller left them.
template <class T>
bool getXmp(T& asset, const void*& data, int32_t& size) {
  auto* file = dynamic_cast<File*>(&asset.entry());
  if (!file) return false;
  // The caller reads the bytes after the call, until it asks again.
  std::string& bytes = FileNotes<std::string>::of(*file, "xmp");
  // The string is kept with the file under one key, so asking again, through either procedure,
  // replaces the bytes that an earlier pointer refers to.
  bytes = xmpOf(*file);
  data = bytes.data();
  size = static_cast<int32_t>(bytes.size());
  return size > 0;
}

// A bit for each orvex::CacheTag of which the asset has something.
int32_t metaBitMask(Asset& asset) {
  // A tag is the position of its bit, not a mask: for a tag of value 3, true gives 8 and false
  // gives 0.
  const auto bit = [](orvex::CacheTag tag, bool set) { return int32_t{set} << tag; };
  return bit(orvex::CacheTag::kMetadata,
             !loadMetadata(asset.catalog(), asset.id())->attributes().empty()) |
         bit(orvex::CacheTag::kXmp, !xmpOf(asset.entry()).empty()) |
         bit(orvex::CacheTag::kThumbnail, static_cast<bool>(thumbnailOf(asset.entry())));
}

// The parameter types of the functions bound here choose the conversions in Arguments.h. Asset&
// refuses a null or foreign reference before the function runs.
void bindAsset(ProcedureTable& table) {
  using namespace proc::Asset;
  const auto thumbnail = [](Asset& asset) { return thumbnailOf(asset.entry()); };
  table.bind<GetProject>([](Asset& asset) { return asset.project(); });
  table.bind<GetURL>([](Asset& asset) { return asset.url(); });
  table.bind<GetExists>(&Asset::exists);
  table.bind<GetCreationDate>(&Asset::created);
  table.bind<GetModificationDate>(&Asset::modified);
  // On the local side the id is empty when nothing exists there; on the other side it is given
  // without that test.
  table.bind<GetAssetID>([](Asset& asset, Aspect aspect) {
    return isLocalSide(aspect) && !asset.exists(aspect) ? "" : asset.assetID();
  });
  table.bind<GetIsDeleted>([](Asset& asset) { return asset.isDeleted(); });
  // Without an id the asset is unknown to the store, so the working file is all there is of it.
  table.bind<GetIsReplicaOriginal>(
      [](Asset& asset) { return !asset.id() && asset.exists(Aspect::kLocal); });
  table.bind<IsCameraRaw>(
      [](Asset& asset) { return !asset.entry().isFolder() && isCameraRaw(asset.name()); });
  table.bind<GetThumbnail>(thumbnail);
  table.bind<GetPreviewData>(thumbnail);
  table.bind<GetAssetMetadata>(
      [](Asset& asset) { return loadMetadata(asset.catalog(), asset.id()); });
  table.bind<GetMetaBitMask>(metaBitMask);
  table.bind<HasXMP>([](Asset& asset) { return !xmpOf(asset.entry()).empty(); });
  table.bind<GetXMP>(getXmp<Asset>);
  // The rows are replaced even when the view is empty, so the caller never sees old ones next to a
  // false answer.
  table.bind<GetMetadataView>([](Asset& asset, Name space, Container& rows) {
    rows.assign(metadataView(asset, space));
    return rows.size() > 0;
  });
}

void bindFolder(ProcedureTable& table) {
  table.bind<proc::Folder::IsSpecialFolder>([](Folder& folder, orvex::SpecialFolder kind) {
    return kind == orvex::SpecialFolder::kUmbrella && folder.isRoot();
  });
  table.bind<proc::Folder::EnsureReplicaPath>([](Folder& folder) {
    folder.requirePresent();
    WorkingCopy(*folder.project()).folder().makeFolder(folder.path());
  });
}

int64_t sizeOf(File& file, Aspect aspect) {
  if (!isLocalSide(aspect)) return file.head().content.size;
  const auto status = file.workingStatus();
  // A missing working file counts as 0 bytes, just like an empty one.
  return status ? status->st_size : 0;
}

std::string entityTag(File& file, Aspect aspect) {
  if (!isLocalSide(aspect)) return file.head().content.digest;
  // The digest is asked for only when the working file is there; without one the tag is empty.
  return file.workingStatus() ? WorkingCopy(*file.project()).contentOf(file).digest : "";
}

Ref<LockInfo> lockInfo(File& file) {
  const auto lock = file.lock();
  return lock ? make<LockInfo>(
                    LockInfoFields{lock->token, file.catalog().byId<User>(lock->user)->name()})
              : nullptr;
}

// The path is absolute, so it cannot be taken for an option.
int32_t openInExternalApp(File* file) {
  // The parameter is File* and not File&, so a null or foreign reference gets as far as this line
  // and is answered with a number.
  if (!file || !file->workingStatus()) return kFileNotFoundError;
  // These are writable strings because posix_spawnp takes its arguments as char* const[]. They
  // must live until it returns.
  std::string program = "xdg-open";
  std::string path = *file->workingPath();
  char* const arguments[] = {program.data(), path.data(), nullptr};
  // The host may block signals in its threads, and ignore SIGXFSZ; the application must not
  // inherit that.
  sigset_t none, fileSize;
  sigemptyset(&none);
  sigemptyset(&fileSize);
  sigaddset(&fileSize, SIGXFSZ);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An empty mask unblocks every signal in the child, and the set below returns SIGXFSZ to its
  // default action. Neither takes effect without the matching flag in setflags.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &fileSize);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  // Returns an error number instead of setting errno, so anything but 0 means that the program was
  // not started.
  const int failed = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (failed) return kNoApplicationError;
  // A child that nobody waits for stays behind as a zombie, and waiting here would hold up the
  // caller until the program ends. The thread does the waiting and drops the exit status, so
  // kNoError means only that the program was started.
  std::thread(waitpid, child, nullptr, 0).detach();
  return kNoError;
}

void bindFile(ProcedureTable& table) {
  using namespace proc::File;
  table.bind<GetMimeType>([](File& file, Aspect) { return file.mimeType(); });
  table.bind<SetMimeType>(
      [](File& file, Name type) { file.catalog().change([&] { file.setMimeType(type); }); });
  table.bind<GetSize>(sizeOf);
  table.bind<GetSize64>(sizeOf);
  table.bind<GetETag>(entityTag);
  table.bind<GetVersionNumber>([](File& file, Aspect aspect) {
    // The local number comes from the state of the working file, the other from the newest version
    // in the store.
    return isLocalSide(aspect) ? FileState::of(file).number : file.head().number;
  });
  table.bind<GetXMP>(getXmp<File>);

  table.bind<GetVersionState>([](File& file) { return FileState::of(file).versionState(); });
  table.bind<IsReplicaModified>([](File& file) { return FileState::of(file).edited; });
  table.bind<GetVersionBadge>(badgeOf);
  table.bind<GetSyncAction>(syncActionOf);
  table.bind<GetLockState>(&File::lockState);
  table.bind<GetLockInfo>(lockInfo);

  table.bind<GetAlternatesCount>([](File& file) { return file.alternates().size(); });
  // Compares addresses, so it needs preferredAlternate to give the same object for the same file.
  table.bind<IsPreferredAlternate>(
      [](File& file) { return preferredAlternate(file).get() == &file; });
  table.bind<GetPreferredAlternate>(preferredAlternate);
  // The return type is spelled out to hand on the reference; a deduced one would copy the vector.
  table.bind<CollectVersionSearchResult>(
      [](File& file) -> const std::vector<std::string>& { return matchedVersions(file); });

  table.bind<OpenInExternalApp>(openInExternalApp);
  // No application reports its open files.
  table.bind<IsEditing>([](File&, Container&, Container&, bool, bool, bool) { return false; });
  table.bind<IsLinked>([](File&, Container&, Container&, bool) { return false; });
}

void bindVersion(ProcedureTable& table) {
  using namespace proc::Version;
  const auto authorName = [](Version& version) { return version.author()->name(); };
  table.bind<GetVersion>([](Version& version) { return version.row().number; });
  table.bind<IsHeadVersion>(&Version::isHead);
  table.bind<GetComment>([](Version& version) { return version.row().comment; });
  // The id goes out as decimal text, while the two names below are one and the same.
  table.bind<GetUserId>([](Version& version) { return std::to_string(version.row().user); });
  table.bind<GetUserName>(authorName);
  table.bind<GetUserDisplayName>(authorName);
  table.bind<GetVersionMetadata>(
      [](Version& version) { return loadMetadata(version.catalog(), version.id()); });
  table.bind<GetDownloadedSpec>([](Version& version, FileSpec& spec) {
    // Without a local copy the answer is false and spec is left untouched.
    if (!version.exists(Aspect::kLocal)) return false;
    spec = FileSpec(version.previewPath);
    return true;
  });
}

}  // namespace

void bindAssets(ProcedureTable& table) {
  bindAsset(table);
  bindFolder(table);
  bindFile(table);
  bindVersion(table);
}

}  // namespace localcore

// A project's description, its users, and finding and searching its assets.

#include <algorithm>

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/operations/Lookup.h"
#include "platform/localcore/operations/Search.h"
#include "platform/localcore/operations/Transfers.h"
#include "platform/localcore/procedures/Procedures.h"

namespace localcore {

namespace {

using namespace proc::Project;
using orvex::ProjectCapability;
using orvex::SpecialFolder;
using Name = const std::string&;

bool hasCapability(Project& project, ProjectCapability capability) {
  project.requireExists();
  // The partial transfers and what follows them are the ones that are not built.
  return capability < ProjectCapability::kPartialDownload &&
         std::ranges::count(orvex::kProjectCapabilityNames, capability,
                            &orvex::NamedConstant::value) > 0;
}

void setText(Project& project, const char* update, Name text) {
  project.catalog().change([&] {
    project.requireExists();
    project.db().run(update, text, project.id());
  });
}

void bindDescription(ProcedureTable& table) {
  table.bind<GetServer>([](Project& project) { return project.server(); });
  table.bind<GetName>(&Project::name);
  table.bind<GetProjectID>(&Project::nodeID);
  table.bind<GetProjectURL>(&Project::url);
  table.bind<GetDefaultSiteID>([](Project& project) { return project.root()->assetID(); });
  table.bind<GetMountpointID>(
      [](Project& project) { return project.mount() ? std::to_string(project.mount()->id) : ""; });
  table.bind<GetUserinfo>([](Project& project) { return project.row().info; });
  table.bind<SetUserinfo>([](Project& project, Name info) {
    setText(project, "UPDATE projects SET info = ? WHERE id = ?", info);
  });
  table.bind<GetLocalNickname>([](Project& project) { return project.row().nickname; });
  table.bind<SetLocalNickname>([](Project& project, Name name) {
    setText(project, "UPDATE projects SET nickname = ? WHERE id = ?", name);
  });
  table.bind<IsShared>([](Project& project) { return project.row().shared; });
  table.bind<IsMounted>([](Project& project) { return project.mount().has_value(); });
  table.bind<IsDesktopProject>([](Project&) { return false; });
  table.bind<GetProjectStructure>([](Project&) { return orvex::ProjectStructure::kSimple; });
  table.bind<HasCapability>(hasCapability);
  table.bind<GetOnline>(&Project::requireExists);
  table.bind<GetProjectDetails>(&Project::requireExists);
  table.bind<VerifyConnection>([](Project& project, Flags&) { project.requireExists(); });
  table.bind<GetSpecialNode>([](Project& project, SpecialNode kind) -> Ref<Node> {
    return Place::ofProject(project, kind);
  });
  table.bind<DoGenericCall2>(
      [](Project&, Text&, Name method, AttributeList&, AttributeList&, Flags&) {
        fail(StatusCode::kServerDoesNotKnowCall,
             "The local server does not know the call " + inQuotes(method));
      });
}

void noSecret(Project&, Text& secret, Flags&) {
  secret.assign("");
  fail(StatusCode::kFunctionalityNotSupported, "The local server has no passwords or keys");
}

void bindUsers(ProcedureTable& table) {
  table.bind<ExploreUsers>(
      [](Project& project, Container& users, Flags& flags) { users.assign(project.users(flags)); });
  table.bind<ExploreUser>([](Project& project, Name name, Out<User> user, Flags&) {
    user = User::named(project.catalog(), name);
  });
  table.bind<GetCurrentUser>(
      [](Project& project, Out<User> user, Flags&) { user = User::current(project.catalog()); });
  table.bind<GetLoginName>([](Project& project, Text& name, Flags&) {
    name.assign(User::current(project.catalog())->name());
  });
  table.bind<GetLoginPassword>(noSecret);
  table.bind<GetAuthKey>(noSecret);
  table.bind<RemoveCredentials>([](Project&, Flags&) {});
  table.bind<proc::LockInfo::GetUser>([](LockInfo& lock, Project& project, Out<User> user) {
    user = User::named(project.catalog(), lock.owner);
  });
}

Ref<Asset> inProject(Project& project, Ref<Asset> asset) {
  if (!asset || asset->project().get() != &project)
    fail(StatusCode::kNoSuchResource, "The project has no such asset");
  return asset;
}

Ref<Asset> findAsset(Project& project, Url& url) {
  project.requireExists();
  return inProject(project, assetAt(project.catalog(), url));
}

Ref<Asset> findAssetByID(Project& project, Name id) {
  project.requireExists();
  return inProject(project, assetWithID(project.catalog(), id));
}

// That an asset does not exist is an answer here, not a failure.
template <class Key, Ref<Asset> (*kFind)(Project&, Key)>
void assetExists(Project& project, Key key, int32_t* onServer, int32_t* locally) {
  Ref<Asset> asset;
  try {
    asset = kFind(project, key);
  } catch (const Failure& failure) {
    if (failure.code != StatusCode::kNoSuchResource) throw;
  }
  if (onServer) *onServer = asset && asset->exists(Aspect::kServer);
  if (locally) *locally = asset && asset->exists(Aspect::kLocal);
}

void bindFinding(ProcedureTable& table) {
  table.bind<GetURL>([](Project& project, Name text) {
    return project.url()->resolve(text.starts_with('/') ? "." + text : text);
  });
  table.bind<GetRootAsset>(
      [](Project& project, Out<Asset> root, Flags&) { root = project.root(); });
  table.bind<GetSpecialFolder>(
      [](Project& project, SpecialFolder kind, Out<Folder> folder, Flags&) {
        if (kind != SpecialFolder::kUmbrella)
          fail(StatusCode::kNoSuchResource, "The root is a project's only special folder");
        folder = project.root();
      });
  table.bind<IsSpecialFolder>(
      [](Project& project, QBoolean& answer, SpecialFolder kind, Folder& folder, Flags&) {
        answer = kind == SpecialFolder::kUmbrella && project.root().get() == &folder;
      });
  table.bind<GetAssetForID>([](Project& project, Name id, Out<Asset> asset, Flags&) {
    asset = findAssetByID(project, id);
  });
  table.bind<GetAssetForURL>([](Project& project, Url& url, Out<Asset> asset, Flags&) {
    asset = findAsset(project, url);
  });
  table.bind<AssetExists>(assetExists<Url&, findAsset>);
  table.bind<AssetExistsByID>(assetExists<Name, findAssetByID>);
  table.bind<RefreshAsset>([](Project& project, Asset& asset, Flags& flags) {
    return refresh(project, {Ref(&asset)}, flags);
  });
  table.bind<RefreshAssets>(refresh);

  table.bind<ExploreChildren>(
      [](Project& project, Folder& folder, Container& children, Flags& flags) {
        project.requireOwn(folder);
        children.assign(folder.entries(flags));
      });
  table.bind<ExploreLockedAssets>([](Project& project, User& user, Container& assets, Flags&) {
    assets.assign(project.filesLockedBy(user));
  });
  table.bind<ExploreDeletedAssets>([](Project& project, Container& assets, Flags& flags) {
    assets.assign(project.trash(flags));
  });
  table.bind<ExpandFileList>([](Project& project, Container& files, const List<Asset>& assets,
                                Flags& flags) { files.assign(expand(project, assets, flags)); });
  table.bind<Preflight>([](Project& project, orvex::PreflightKind kind, Container& affected,
                           const List<Asset>& assets,
                           Flags&) { affected.assign(preflight(project, kind, assets)); });
}

void search(Project& project, const List<Asset>& scope, const List<SearchProperty>& conditions,
            bool conjunction, bool includeVersions, Container& results, Flags& flags) {
  results.assign(
      localcore::Search{scope, conditions, conjunction, includeVersions, flags}.run(project));
}

Ref<SearchNode> searchNode(Project& project, const List<Asset>& scope,
                           const List<SearchProperty>& conditions, bool conjunction,
                           bool includeVersions, int32_t limit, Name rankField, bool ascending,
                           Flags& flags) {
  return make<SearchNode>(
      localcore::Search{scope, conditions, conjunction, includeVersions, flags}.run(project),
      rankField, ascending, limit);
}

void bindSearching(ProcedureTable& table) {
  table.bind<proc::Project::Search>(search);
  table.bind<GetSearchNode>(searchNode);

  using namespace proc::SearchNode;
  table.bind<GetTotalResults>(&SearchNode::total);
  table.bind<SearchResultPage>([](SearchNode& node, int32_t index, int32_t size,
                                  int32_t& actualSize, int32_t& total, Flags&) {
    actualSize = static_cast<int32_t>(node.page(index, size).size());
    total = node.total();
  });
  table.bind<GetResultPage>([](SearchNode& node, int32_t index, int32_t size, Container& page) {
    page.assign(node.page(index, size));
  });
  table.bind<GetViewPageRange>(&SearchNode::viewedRange);
  table.bind<SetViewPageRange>(&SearchNode::view);
  table.bind<SetViewPageRangeAllResults>(&SearchNode::viewAll);
  table.bind<CanViewNextPage>(&SearchNode::canViewNext);
  table.bind<CanViewPreviousPage>(&SearchNode::canViewPrevious);
  table.bind<CanViewAllResults>(&SearchNode::canViewAll);
}

}  // namespace

void bindProject(ProcedureTable& table) {
  bindDescription(table);
  bindUsers(table);
  bindFinding(table);
  bindSearching(table);
}

}  // namespace localcore

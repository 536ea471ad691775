/*
 * Binds the procedures that start from a session to the code that carries them out. Most of them
 * reach servers, nodes, mounts and settings through the session's catalog, and little is kept in
 * the session itself. Texts that name a file or a location are first turned into a URL, and the
 * lookup then works on that URL. bindSession is the way in: it binds the creation and release of
 * sessions and then calls the group functions one by one. Services that do not exist here still
 * get bindings, with fixed answers or a failure.
 */
#include <dlfcn.h>

#include "platform/localcore/browsing/Texts.h"
#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/Session.h"
#include "platform/localcore/operations/Lookup.h"
#include "platform/localcore/operations/Projects.h"
#include "platform/localcore/operations/Settings.h"
#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/store/WorkingFolder.h"
#include "platform/localcore/values/Records.h"

namespace localcore {

namespace {

using namespace proc::Session;
using Name = const std::string&;

void bindServers(ProcedureTable& table) {
  table.bind<ExploreServers>([](Session& session, Container& servers, Flags& flags) {
    servers.assign(Server::all(session.catalog(), flags));
  });
  // The URL alone identifies a server. The provider matters only when a server is declared, below.
  table.bind<FindServer>([](Session& session, Name url, Name /*provider*/) {
    return Server::find(session.catalog(), url);
  });
  table.bind<DeclareServer>([](Session& session, Name url, Name provider) {
    return Server::declare(session.catalog(), url, provider);
  });
  table.bind<ConnectServer>(
      [](Session& session, Name url, Name /*provider*/, Out<Server> connected, Flags&) {
        const Ref<Server> server = Server::find(session.catalog(), url);
        // A URL that no server has and a server that is not local fail alike, with
        // kNetworkFailure. The out parameter is assigned after this check, so a failed call leaves
        // it alone.
        if (!server || !server->isLocal())
          fail(StatusCode::kNetworkFailure, "Only the local server can be reached");
        connected = server;
      });
  table.bind<VisitServer>([](Session&, Server& server) { server.setVisited(true); });
  table.bind<UnvisitServer>([](Session&, Server& server) { server.setVisited(false); });
}

// Bound directly for FindProjectForURL and also called by the lambdas below, so that paths,
// specifications and locations all end in the same lookup.
Ref<Project> projectForURL(Session& session, Url& url) { return projectAt(session.catalog(), url); }

// The project is answered even when the asset is not found in it.
template <class T>
void knownAsset(Session& session, Url& url, Out<Project> project, Out<T> asset, Flags&) {
  // This has to come before the asset lookup, which may fail and end the call.
  project = projectAt(session.catalog(), url);
  // as<T>() gives null for an asset of another kind. Asking GetKnownProjectFileForURL about a
  // folder thus sets the project, finds a null file and fails with kNoSuchResource.
  const Ref<T> found = assetAt(session.catalog(), url).template as<T>();
  if (!found) fail(StatusCode::kNoSuchResource, inQuotes(url.text()) + " is another kind of asset");
  asset = found;
}

void bindLookups(ProcedureTable& table) {
  // The call names no server, so the ID is looked for in the local one.
  table.bind<FindProjectForProjectID>([](Session& session, Name id) {
    return Server::local(session.catalog())->projectWithID(id);
  });
  table.bind<FindProjectForURL>(projectForURL);
  // The temporary that urlOfPath returns lives until the whole expression ends, so the reference
  // to its URL holds throughout the lookup.
  table.bind<FindProjectForReplicaPath>(
      [](Session& session, Name path) { return projectForURL(session, *urlOfPath(path)); });
  table.bind<FindProjectForReplicaSpec>([](Session& session, FileSpec& spec) {
    return projectForURL(session, *urlOfPath(spec.path()));
  });
  table.bind<GetKnownProject>([](Session& session, Name location, Out<Project> project) {
    project = projectForURL(session, *urlOfLocation(location));
  });
  table.bind<GetKnownProjectForURL>([](Session& session, Url& url, Out<Project> project) {
    project = projectForURL(session, url);
  });
  table.bind<GetKnownProjectAssetForURL>(knownAsset<Asset>);
  table.bind<GetKnownProjectFileForURL>(knownAsset<File>);
  table.bind<GetKnownProjectFolderForURL>(knownAsset<Folder>);

  // These three work from the text or the specification without the session. GetKnownURL below
  // instead finds the node in the catalog and answers that node's own URL.
  table.bind<GetURL>([](Session&, Name location) { return urlOfLocation(location); });
  table.bind<GetURLForFilePath>([](Session&, Name path) { return urlOfPath(path); });
  table.bind<GetURLForFileSpec>([](Session&, FileSpec& spec) { return urlOfPath(spec.path()); });
  table.bind<GetKnownURL>([](Session& session, Name location) {
    return nodeAt(session.catalog(), *urlOfLocation(location))->url();
  });
  table.bind<GetKnownURLForReplica>([](Session& session, Name location) {
    const bool isUrl = location.find("://") != location.npos;
    return assetAt(session.catalog(), *(isUrl ? make<Url>(location) : urlOfPath(location)))->url();
  });
  table.bind<GetKnownNode>(
      [](Session& session, Url& url) { return nodeAt(session.catalog(), url); });
  // The return type is spelled out so that the answer is a plain Node reference and not one to a
  // Place.
  table.bind<GetSpecialNode>([](Session& session, SpecialNode kind) -> Ref<Node> {
    return Place::ofSession(session.catalog(), kind);
  });
  table.bind<GetSpecialNodeURL>([](Session& session, SpecialNode kind) {
    const Ref<Place> place = Place::ofSession(session.catalog(), kind);
    // A kind without a place answers a null URL instead of failing.
    return place ? place->url() : nullptr;
  });
}

// The working folders at or below `path`; all of them for an empty one.
std::vector<std::string> workAreaRoots(Session& session, Name path) {
  // An empty path bypasses realPath and stays empty, which is the value that lets every mount
  // through the test below. Other paths are resolved first. With mounts at "/w/a" and "/w/b", a
  // top of "/w" gives both and "/w/a" gives one.
  const std::string top = path.empty() ? "" : realPath(path);
  std::vector<std::string> roots;
  for (const Mount& mount : Mount::all(session.catalog().store())) {
    if (isAtOrBelow(mount.path, top)) roots.push_back(mount.path);
  }
  return roots;
}

// Shared by MountProjectInfo, which only tells the path, and MountProject, which mounts there. As
// long as the mount root is not changed in between, the path foretold is the path used.
std::string defaultMountPath(Session& session, Name projectName) {
  return mountPathIn(Settings(session.catalog()).mountRoot(), projectName);
}

void bindMounts(ProcedureTable& table) {
  // A Settings object is made anew around the catalog for each call here, so nothing read earlier
  // is held on to in these bindings.
  table.bind<GetMountRootPath>(
      [](Session& session, Text& path) { path.assign(Settings(session.catalog()).mountRoot()); });
  table.bind<SetMountRootPath>(
      [](Session& session, Name path) { Settings(session.catalog()).setMountRoot(path); });
  table.bind<IsProjectMounted>(
      [](Session&, Project& project) { return project.mount().has_value(); });
  table.bind<MountProjectInfo>([](Session& session, Name name, Text& path) {
    path.assign(defaultMountPath(session, name));
  });
  table.bind<MountProject>([](Session& session, Project& project) {
    mountAt(project, defaultMountPath(session, project.name()));
  });
  table.bind<MountProjectAt>([](Session&, Project& project, Name path) { mountAt(project, path); });
  // The three ways of mounting differ only in where the path comes from: the mount root, the
  // caller's full path, or a parent folder joined with the project's name. All of them end in
  // mountAt.
  table.bind<MountProjectIn>([](Session&, Project& project, Name parent) {
    mountAt(project, mountPathIn(parent, project.name()));
  });
  table.bind<UnmountProject>(
      [](Session&, Project& project, Flags& flags) { return unmount(project, flags); });
  table.bind<ExploreMountedProjects>([](Session& session, Container& projects, Flags&) {
    projects.assign(Project::mounted(session.catalog()));
  });
  table.bind<IsWorkAreaRoot>([](Session& session, Name path) {
    // The path is a root when the list for it holds exactly the path itself. For a mount at
    // "/w/a", asking about "/w" gives {"/w/a"}, which is not {"/w"}, and asking about "/w/a/sub"
    // gives an empty list.
    return workAreaRoots(session, path) == std::vector{realPath(path)};
  });
  table.bind<ExploreWorkAreaRoots>([](Session& session, Name path, Container& roots) {
    roots.assign(workAreaRoots(session, path));
  });
}

void bindSettings(ProcedureTable& table) {
  table.bind<IsSettingAvailable>([](Session& session, Name section, Name key) {
    return Settings(session.catalog()).get(section, key).has_value();
  });
  table.bind<GetSettingsValue>(
      [](Session& session, Name section, Name key, Text& value, Name fallback) {
        // The fallback goes in first, so the caller has a usable value either way, and the answer
        // tells which one it is. With nothing stored and a fallback of "x", the value is "x" and
        // the answer false.
        value.assign(fallback);
        const auto stored = Settings(session.catalog()).get(section, key);
        if (stored) value.assign(*stored);
        return stored.has_value();
      });
  table.bind<SetSettingsValue>([](Session& session, Name section, Name key, Name value) {
    Settings(session.catalog()).set(section, key, value);
  });
  table.bind<GetSettingsTimestamp>(
      [](Session& session) { return Settings(session.catalog()).lastChanged(); });
  table.bind<GetPreferenceState>(
      [](Session& session) { return Settings(session.catalog()).preferenceState(); });
  table.bind<RequestUserPreferenceSetting>(
      [](Session& session, bool on) { return Settings(session.catalog()).setPreference(on); });
  // The texts and the file are not looked at. The request ends in the same setPreference as the
  // one above.
  table.bind<RequestEnablementException>([](Session& session, Text&, Text&, FileSpec&, bool on) {
    return Settings(session.catalog()).setPreference(on);
  });
}

template <class Key>
std::string_view textFor(Session&, Key key) {
  // The key's type selects the textOf overload, so one template serves the three kinds of
  // interface text bound below.
  return textOf(key);
}

Ref<CustomMenu> createMenu(Session&, Project&, Name dataID, Name displayName, Name menuID,
                           bool isEnabled, bool hasSubItems, bool isDivider, bool isModal,
                           bool notifiesProgress, int32_t handlerID) {
  // The fields are given by position, and five of them in a row are truth values. Swapping two
  // would still compile, so the order here must follow CustomMenuFields.
  auto menu = make<CustomMenu>(CustomMenuFields{displayName, menuID, isEnabled, hasSubItems,
                                                isDivider, isModal, notifiesProgress, handlerID});
  // The data ID is not among the fields and is set separately.
  menu->dataID = dataID;
  return menu;
}

std::string bundleFolder() {
  // dladdr finds the loaded binary that contains this very function. Its path is resolved before
  // the last part is cut off, so a library reached through a symbolic link gives the folder of the
  // real file. If dladdr finds nothing it returns 0, and the folder is empty.
  Dl_info self;
  return dladdr(reinterpret_cast<void*>(bundleFolder), &self) ? parentPath(realPath(self.dli_fname))
                                                              : "";
}

void bindInterface(ProcedureTable& table) {
  // The choice is kept in the session, and SuppressUIIsEnabled reads the same field back through a
  // member pointer.
  table.bind<SuppressUI>([](Session& session, bool hide) { session.suppressesUI = hide; });
  table.bind<SuppressUIIsEnabled>(&Session::suppressesUI);
  table.bind<GetLocalizedString>(textFor<orvex::LocString>);
  table.bind<GetMenuItemText>(textFor<orvex::MenuItem>);
  table.bind<GetStatusItemText>(textFor<orvex::StatusItem>);
  table.bind<GetApplicationName>(
      [](Session&, bool official) { return official ? "Orvex Morvane" : "Morvane"; });
  table.bind<CreateCustomMenu>(createMenu);

  table.bind<GetProductID>([](Session&) { return "com.orvex.morvane"; });
  table.bind<GetLocale>([](Session&) { return "en_US"; });
  // The program path is the folder that this code was loaded from, while the data path below is
  // the folder of the session's store.
  table.bind<GetWorkflowProgramPath>([](Session&) { return bundleFolder(); });
  table.bind<GetWorkflowDataPath>(
      [](Session& session) { return session.catalog().store().folder(); });
  // The texts are part of the bundle.
  table.bind<GetDictionaryPath>([](Session&) { return make<FileSpec>(bundleFolder()); });

  table.bind<PushNotifyCallback>(
      [](Session& session, QNotifyCallback callback, void* data, NotifyType type) {
        // A missing callback fails in required, before anything is pushed.
        session.catalog().notifier().push(&required(callback), data, type);
      });
  table.bind<PopNotifyCallback>(
      [](Session& session) { return session.catalog().notifier().pop(); });
}

// There is no network, no list of favourites, and no application reports its open files.
void bindAbsentServices(ProcedureTable& table) {
  // Setting a proxy fails outright, whereas asking for one succeeds and leaves the out parameter
  // as it was.
  table.bind<SetProxy>([](Session&, Url&) {
    fail(StatusCode::kFunctionalityNotSupported, "The local core uses no proxy");
  });
  table.bind<GetProxy>([](Session&, Out<Url>) {});
  table.bind<UpdateFavoritesForRename>([](Session&, Url&, Text&) { return false; });
  // The caller may pass a container that has been used before, so it is emptied to report that
  // there are no files.
  table.bind<ExploreOpenFiles>([](Session&, Container& paths) { paths.clear(); });
  table.bind<ExploreEditingOrLinked>([](Session&, Text&, Container& paths) { paths.clear(); });
  table.bind<IsEditing>(
      [](Session&, Text&, Container&, Container&, bool, bool, bool) { return false; });
  table.bind<IsLinked>([](Session&, Text&, Container&, Container&, bool) { return false; });
  table.bind<GetEditingText>([](Session&, Text&) { return ""; });
}

}  // namespace

void bindSession(ProcedureTable& table) {
  // These two need their namespace written out, since the using directive above covers only
  // proc::Session.
  table.bind<proc::Dorlib::CreateSession>(
      [](Out<Session> session) { session = Session::acquire(); });
  table.bind<proc::Dorlib::ReleaseSession>(Session::releaseOne);
  bindServers(table);
  bindLookups(table);
  bindMounts(table);
  bindSettings(table);
  bindInterface(table);
  bindAbsentServices(table);
}

}  // namespace localcore

/*
 * Gives the tests a user's view of the store: helpers for working files, matchers for status
 * codes, and a Client that logs in, opens the project and mounts it. Client methods take paths
 * relative to the project, turn them into assets through the project's URL, and pass them on to
 * the QProject calls. Working files lie in a folder named after the user, relative to the current
 * directory, so tests edit them with writeFile and then check them in or compare them with what
 * the server holds.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../coreclient/Support.h"

namespace fs = std::filesystem;

// Replaces what the file held. The stream is a temporary, so the content is written out and the
// file closed on return.
inline void writeFile(const fs::path& path, const std::string& content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path) << content;
}

// A missing file reads as empty text, so a test that cares about the difference has to check for
// existence.
inline std::string readFile(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path).rdbuf();
  return content.str();
}

// Everything below the folder, by relative path.
inline std::vector<std::string> tree(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const fs::path& entry : fs::recursive_directory_iterator(folder))
    paths.push_back(entry.lexically_relative(folder));
  // The iterator has no fixed order, and tests compare the result element by element. Folders are
  // listed along with files.
  std::ranges::sort(paths);
  return paths;
}

// XDG_DATA_HOME must be set, since a path cannot be made from a null pointer.
inline fs::path contentFolder() { return fs::path(getenv("XDG_DATA_HOME")) / "morvane/content"; }

namespace orvex::q {
// GoogleTest finds this by the argument's type, so it has to stand in the namespace of QStatus.
inline void PrintTo(const QStatus& status, std::ostream* out) {
  *out << status.GetStatusCode() << " " << utf8(status.GetStatusText());
}
}  // namespace orvex::q

#define EXPECT_CODE(status, code) \
  EXPECT_THAT(status, testing::Property(&QStatus::GetStatusCode, StatusCode::code))
#define EXPECT_OK(status) EXPECT_CODE(status, kSuccess)

// A user's session, with the project "P" mounted at the folder that has the user's name. A process
// has one session at a time.
class Client {
  // Members are initialized in the order they are declared, so USER is set before core_ connects.
  // Moving login_ below core_ would open the session under the previous user.
  struct Login {
    explicit Login(const std::string& user) { setenv("USER", user.c_str(), true); }
  } login_;
  CoreConnection core_{nullptr, nullptr};

 public:
  explicit Client(const std::string& user = "ann") : login_(user) {
    // The status is ignored because the project may exist from an earlier Client. The lookup that
    // follows gets it in both cases.
    server.CreateProject(text("P"), QString(), project, {});
    project = server.FindProjectForName(text("P"));
    EXPECT_OK(session.MountProjectAt(project, text(user)));
  }

  // Null when there is none.
  QAsset asset(const std::string& path) const {
    QAsset found;
    project.GetAssetForURL(project.GetURL(text(path)), found, {});
    return found;
  }

  QAssetList assets(const std::string& path) const { return listOf<QAssetList>(asset(path)); }
  QFile file(const std::string& path) const { return QCast<QFile>(asset(path)); }
  QFolder folder(const std::string& path) const { return QCast<QFolder>(asset(path)); }
  QNode node(const std::string& path) const { return QCast<QNode>(asset(path)); }
  QVersion version(const std::string& path, int number) const {
    // A version is addressed as an asset too: version("f", 1) looks up "f?version=1".
    return QCast<QVersion>(asset(path + "?version=" + std::to_string(number)));
  }

  QStatus checkIn(const std::string& path = "", const QFlags& flags = {}) const {
    return project.CheckIn(assets(path), QString(), flags);
  }
  QStatus download(const std::string& path = "", const QFlags& flags = {}) const {
    return project.Download(assets(path), flags);
  }

  QStatus checkOut(const std::string& path, const QFlags& flags = {}) const {
    int32_t hasDuration = 0;
    return project.CheckOut(assets(path), 0, hasDuration, flags);
  }

  QStatus rename(const std::string& path, const std::string& name, const QFlags& flags = {}) const {
    QAsset renamed;
    return project.RenameAsset(asset(path), text(name), renamed, flags);
  }

  // What the server has of a version.
  std::string content(const QVersion& version) const {
    QString path;
    // The preview puts the version's content into a file and returns its path, so the working file
    // plays no part.
    EXPECT_OK(project.PreviewVersion2(version, path, {}));
    return readFile(utf8(path));
  }

  // Asks for the server's newest version number, which may be ahead of the one in the working
  // folder.
  std::string head(const std::string& path) const {
    return content(version(path, file(path).GetVersionNumber(Aspect::kServer)));
  }

  // Declared after core_, because they are made from it and have to be destroyed before it.
  const QSession session = core_.session();
  const QServer server = session.FindServer(text("localhost"), QString());
  QProject project;
};

// Keeps the order of the list, so tests can check that order as well.
template <class List>
std::vector<std::string> namesOf(const List& nodes) {
  std::vector<std::string> names;
  for (int32_t index = 0; index < nodes.Size(); ++index) {
    QString name;
    QCast<QNode>(nodes.GetAt(index)).GetPropertyString(NodeProperty::kName, name);
    names.push_back(utf8(name));
  }
  return names;
}

using testing::ElementsAre;
using testing::IsEmpty;

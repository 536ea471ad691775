// The registry's branch of the diagnostics tree.

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {
namespace {

using ParleynUtils::DiagnosticsWriter;
using ParleynUtils::onOrOff;
using ParleynUtils::readDiagnosticsLine;
using Specifier = Parleyn::Specifier;

// Passed to each of the two pings in writeOwnRows, which run one after the other for each running
// application.
constexpr int32_t kInfoWaitSeconds = 10;

// Copies what a running application says of its context and its thread to below `path`.
void writeOwnRows(KoString& out, std::string_view path, const Specifier& application) {
  // Serves both as the path under which the own context writes its rows and as the path by which
  // the top row is recognised below.
  const KoString root = concat('/', application);
  KoString contextRows, threadRows;
  // The application that runs this code reads its own context and thread directly. Only other
  // applications are pinged.
  if (const ParleynContext* context = ParleynContext::current();
      context && application == context->getOwnSpecifier()) {
    context->writeDiagnostics(contextRows, root);
    context->getThread().writeDiagnostics(threadRows, root);
  } else {
    contextRows = Parleyn::ping(application, Ping::kInfo, kInfoWaitSeconds, "context");
    threadRows = Parleyn::ping(application, Ping::kInfo, kInfoWaitSeconds, "thread");
  }

  for (std::string_view rest = contextRows; const auto line = readDiagnosticsLine(rest);) {
    // writeApplication writes the application's node, its path and its status itself, so the same
    // rows from the context are dropped here to keep them from appearing twice.
    const bool isKnown = line->path == root.view() || line->label == "Name" ||
                         line->label == "Path" || line->label == "Status";
    // The row's text already starts with its path, so putting `path` in front moves it: a row at
    // "/editor" goes to "/x/targets/running/editor" if `path` is "/x/targets/running".
    if (!isKnown) out += concat(path, line->text, '\n');
  }
  for (std::string_view rest = threadRows; const auto line = readDiagnosticsLine(rest);)
    out += concat(path, line->text, '\n');
}

// An empty `status` means that the application is not running. It then gets the "(not running)"
// text and is not asked for rows of its own.
void writeApplication(KoString& out, ParleynConnector& connector, const KoString& path,
                      const Specifier& application, const KoString& status) {
  DiagnosticsWriter rows(out, concat(path, '/', application));
  // Leaves out the row when the connector has no value, where a plain leaf would show an empty
  // one.
  const auto leafIfAny = [&rows](const char* step, const char* label, const KoString& value) {
    if (!value.empty()) rows.leaf(step, label, value);
  };
  rows.node("", application, status);
  leafIfAny("/group", "Group", connector.getGroup(application));
  rows.leaf("/path", "Path", connector.getPath(application));
  leafIfAny("/displayname", "Display Name",
            connector.getDisplayName(application.getName(), application.getVersion(),
                                     application.getLocale()));
  rows.leaf("/authentication", "MsgAuthentication",
            onOrOff(connector.messageAuthentication(application)));
  rows.leaf("/digest", "MsgDigest", onOrOff(connector.messageDigest(application)));
  rows.leaf("/fdtk", "FDTK", onOrOff(connector.supportsFDTK(application)));
  leafIfAny("/bundleid", "BundleID", connector.getBundleIdentifier(application));
  rows.leaf("/status", "Status", status.empty() ? "(not running)" : status);
  // Gets `path` without the application's name, because the rows that come back carry that name
  // themselves.
  if (!status.empty()) writeOwnRows(out, path, application);
  if (const KoString basename = connector.getExecutableBasename(application); !basename.empty()) {
    rows.leaf("/exename", "ExeName",
              concat(basename, '.', connector.getExecutableExtension(application)));
  }
}

// Expects the entries of one group to be adjacent, since each label is compared only with the one
// before it. A group that came back later would get a second node.
void writeGroups(DiagnosticsWriter rows, const std::vector<KoString>& entries) {
  if (entries.empty()) return rows.leaf("", "Groups", "(no groups defined)");
  rows.node("", "Groups", entries.size());

  // Starts without a value, so that even an empty label counts as new at the first entry.
  std::optional<std::string> previous;
  for (std::string_view entry : entries) {
    // For "suite/editor" the member is "editor" and the label "suite". Without a slash rfind gives
    // npos, adding 1 wraps to 0, and the whole entry is the member.
    const std::string_view member = entry.substr(entry.rfind('/') + 1);
    std::string label(entry.substr(0, entry.size() - member.size()));
    std::erase(label, '/');
    if (label != previous) rows.node('/' + label, label, "", concat(';', member, ';'));
    rows.leaf(concat('/', label, '/', member), member, "");
    previous = label;
  }
}

}  // namespace

void ParleynConnector::writeDiagnostics(KoString& out, std::string_view prefix) {
  const KoString root = concat(prefix, "/targets");
  DiagnosticsWriter rows(out, root);
  size_t installed = 0, running = 0;
  // Captures the counters by reference, so the second call writes the final numbers.
  const auto writeCounts = [&] {
    rows.node("/installed", "Installed", installed);
    rows.node("/running", "Running", running);
  };

  rows.node("", "Targets", getCount());
  rows.leaf("/connector", "Connector", getConnectorName());
  writeCounts();  // a parent comes before its children, and again when their number is known
  for (int i = 0; i < getCount(); ++i) {
    const Specifier application(getAt(i));
    // An application is counted on one side only: with five targets of which two run, "Installed"
    // ends at 3 and "Running" at 2.
    if (isTargetRunning(application)) {
      ++running;
      writeApplication(out, *this, concat(root, "/running"), application, statusOf(application));
    } else {
      ++installed;
      writeApplication(out, *this, concat(root, "/installed"), application, {});
    }
  }
  writeCounts();
  writeGroups({out, concat(root, "/groups")}, getGroups());
}

}  // namespace KtObjects

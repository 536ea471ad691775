#include "messaging/diagnostics/Diagnostics.h"

#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/registry/ParleynConnector.h"

namespace ParleynUtils {
namespace {

using namespace KtObjects;

void writeEndpoints(KoString& out, const ParleynContext& context, const KoString& path,
                    std::string_view label) {
  DiagnosticsWriter(out, path).node("", label, context.getEndpointCount());
  for (int i = 0; const Parleyn* endpoint = context.getEndpoint(i); ++i)
    endpoint->writeDiagnostics(out, path);
}

void writeConnector(KoString& out, const ParleynContext& context, std::string_view path) {
  if (ParleynConnector* connector = context.getConnector()) connector->writeDiagnostics(out, path);
}

}  // namespace

KoString wholeTree(const ParleynContext& context) {
  const KoString root = concat('/', context.getOwnSpecifier());
  KoString tree;
  context.writeDiagnostics(tree, root);
  context.getThread().writeDiagnostics(tree, root);
  writeEndpoints(tree, context, concat(root, "/instances"), "Instances");
  writeConnector(tree, context, root);
  return tree;
}

KoString sectionsOfTree(const ParleynContext& context, std::string_view sections) {
  if (sections.empty() || sections == "all") sections = "context,thread,messages,connector";
  const auto wants = [sections](const char* word) {
    return sections.find(word) != std::string_view::npos;
  };

  const KoString own = context.getOwnSpecifier();
  const KoString root = concat('/', own);
  KoString tree;
  DiagnosticsWriter rows(tree, "");
  const auto writeRoot = [&] {
    rows.node(root, own, context.getThread().getRowValue(Ping::kStatus));
  };
  const auto writeQueues = [&](const char* path, const char* label) {
    rows.node(path, label, "");
    writeEndpoints(tree, context, concat(path, root), own);
  };

  if (wants("context")) {
    writeRoot();
    context.writeDiagnostics(tree, root);
  }
  if (wants("thread")) {
    writeRoot();
    context.getThread().writeDiagnostics(tree, root);
  }
  if (wants("messages")) writeQueues("/messages", "Messages");
  if (wants("log")) writeQueues("/log", "Log");
  if (wants("connector")) writeConnector(tree, context, "");
  return tree;
}

}  // namespace ParleynUtils

/*
 * Answers the procedures that make, take apart and relate URLs. Most of them read the parts a Url
 * holds or call one of its methods, and the small functions here adapt those answers to out
 * parameters and optional values. GetReplicaPath also needs the current session, because its
 * answer depends on the catalog. bindUrls is the way in and leaves the plain getters to bindParts.
 */
#include "platform/localcore/entities/Session.h"
#include "platform/localcore/operations/Lookup.h"
#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/values/Url.h"

namespace localcore {

namespace {

using Part = const std::string&;

// A URL without a host and one with an empty host both answer an empty text.
std::string host(Url& url) { return url.parts().host.value_or(""); }

// The member is a template argument, so each part gets a function of its own that can be bound
// without a capture.
template <std::string UrlParts::*kPart>
std::string part(Url& url) {
  return url.parts().*kPart;
}

// The session is a pointer that is never read, so nothing here depends on there being one.
Ref<Url> join(Session*, Part scheme, Part host, Part port, Part path, Part query, Part fragment) {
  return make<Url>(UrlParts::join(scheme, host, port, path, query, fragment));
}

void split(Url& url, Out<Text> scheme, Out<Text> hostName, Out<Text> hostPart, Out<Text> port,
           Out<Text> path, Out<Text> query, Out<Text> fragment) {
  const UrlParts& parts = url.parts();
  scheme = make<Text>(parts.scheme);
  hostName = make<Text>(url.hostName());
  // This is the host as it stands in the parts, with an empty text for a missing one. The host
  // name before it comes from Url::hostName().
  hostPart = make<Text>(host(url));
  port = make<Text>(parts.port);
  path = make<Text>(parts.path);
  query = make<Text>(parts.query);
  fragment = make<Text>(parts.fragment);
}

// A server's URL counts as remote, unless the caller lets the local server pass for local.
bool isRemote(Url& url, bool resolveLocal) {
  // A URL with a file path is not remote, whatever the flag says. One of the local server without
  // a file path is remote when resolveLocal is false and not remote when it is true.
  return !url.filePath() && !(resolveLocal && url.isOnThisMachine());
}

bool answerPath(const std::optional<std::string>& path, Text& text, bool withPrefix) {
  // Without a path the caller's text stays as it was, and only the false answer tells of it.
  if (path) text.assign(prefixedPath(*path, withPrefix));
  return path.has_value();
}

void bindParts(ProcedureTable& table) {
  using namespace proc::URL;
  // The pointer leads into the string that text() gives and is good only while that string lives
  // unchanged.
  table.bind<GetURLString>([](Url& url) { return url.text().c_str(); });
  table.bind<GetCompleteURL>(&Url::text);
  table.bind<GetProtocol>(part<&UrlParts::scheme>);
  table.bind<GetHostName>(&Url::hostName);
  table.bind<GetHost>(host);
  table.bind<GetPort>(part<&UrlParts::port>);
  table.bind<GetFullPath>(part<&UrlParts::path>);
  table.bind<GetQuery>(part<&UrlParts::query>);
  table.bind<GetFragment>(part<&UrlParts::fragment>);
  table.bind<QuerySplitURL>(split);
  table.bind<GetProjectName>(&Url::projectName);
  table.bind<GetFileName>(&Url::fileName);
  table.bind<GetFileBase>(&Url::fileBase);
  table.bind<GetFileExtension>(&Url::fileExtension);
  table.bind<IsFolder>(&Url::isFolder);
  table.bind<IsFile>([](Url& url) { return !url.isFolder(); });
  table.bind<IsRemote>(isRemote);
  table.bind<GetFilePath>([](Url& url, Text& path, bool withPrefix) {
    return answerPath(url.filePath(), path, withPrefix);
  });
  table.bind<GetReplicaPath>([](Url& url, Text& path, bool withPrefix) {
    return answerPath(replicaPathOf(Session::current().catalog(), url), path, withPrefix);
  });
}

}  // namespace

void bindUrls(ProcedureTable& table) {
  using namespace proc::URL;
  table.bind<NewURL>(join);
  table.bind<NewURL8>([](Session*, Part text) { return make<Url>(text); });
  // A URL without a parent hands out a null reference and answers false.
  table.bind<GetParentURL>([](Url& url, Out<Url> parent) {
    parent = url.parent();
    return static_cast<bool>(url.parent());
  });
  table.bind<ExploreCanonicalPathURLs>(
      [](Url& url, Container& crumbs) { crumbs.assign(url.crumbs()); });
  table.bind<GetRelativeURL>(
      [](Url& url, Out<Url> target, Part reference) { target = url.resolve(reference); });
  table.bind<GetRelativeLinkURL>([](Url& url, Out<Url> link, Url& source, Url& sourceLink) {
    link = url.resolve(source.referenceTo(sourceLink));
  });
  table.bind<GetRelativeURLPath>([](Url& url, Url& target, bool escaped, Text& path) {
    // The reference comes escaped, so the plain form is the one that takes a further step: "a%20b"
    // becomes "a b".
    const std::string reference = url.referenceTo(target);
    path.assign(escaped ? reference : unescape(reference));
  });
  bindParts(table);
}

}  // namespace localcore

// The address of an asset, a node or a local file.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

constexpr bool kWithPrefix = true;

// The session that scripts see as MVSession; empty when the library has none.
QSession librarySession() {
  const Variant classObject = KtCore::LiveObject::getFactory("MVSession");
  const QBase* session = ProductObject::findHandle(classObject, kBaseClassID);
  return session ? share<QSession>(session->GetRef()) : QSession();
}

// Written as the core writes names, so that an escaped byte is that byte again. A text that the
// core would not keep as it stands makes no URL, as a text without a scheme makes none.
void fromText(QURL& url, const KtCore::String& location) {
  const std::optional<std::string> bytes = location.toNative();
  url = bytes ? QURL(librarySession(), bytes->c_str()) : QURL();
}

// The core keeps each part in its own field, and makes no URL where a part cannot be kept there.
void fromParts(QURL& url, const AnyText& protocol, const AnyText& host, const AnyText& port,
               const AnyText& fullPath, const AnyText& query, const AnyText& fragment) {
  QURL made(librarySession(), protocol.text, host.text, port.text, fullPath.text, query.text,
            fragment.text);
  if (!made) throw UnfitArgument();
  url = made;
}

std::optional<QString> pathOf(const QURL& url, decltype(&QURL::GetFilePath) getPath,
                              bool withPrefix) {
  QString path;
  if (!(url.*getPath)(path, withPrefix)) return std::nullopt;
  return path;
}

std::optional<QURL> parentOf(const QURL& url) {
  QURL parent;
  if (!url.GetParentURL(parent)) return std::nullopt;
  return parent;
}

}  // namespace

const PropertyTable gURLProperties = {
    {.constructor = "MVURL"},
    {
        constructor(fromText, {"location"}),
        constructor(fromParts, {"protocol", "host", "port", "fullPath", "query", "fragment"}),
        isValidProperty(),
        property(1, "urlString", &QURL::GetURLString),
        property(2, "completeURL", &QURL::GetCompleteURL),
        property(3, "protocol", &QURL::GetProtocol),
        property(4, "hostName", &QURL::GetHostName),
        property(5, "host", &QURL::GetHost),
        property(6, "port", &QURL::GetPort),
        property(7, "fullPath", &QURL::GetFullPath),
        property(8, "projectName", &QURL::GetProjectName),
        property(9, "fileName", &QURL::GetFileName),
        property(10, "fileBase", &QURL::GetFileBase),
        property(11, "fileExtension", &QURL::GetFileExtension),
        property(12, "query", &QURL::GetQuery),
        property(13, "fragment", &QURL::GetFragment),
        property(14, "filePathPrefix", pathOf, &QURL::GetFilePath, kWithPrefix),
        property(15, "filePathNoPrefix", pathOf, &QURL::GetFilePath, !kWithPrefix),
        property(16, "replicaPathPrefix", pathOf, &QURL::GetReplicaPath, kWithPrefix),
        property(17, "replicaPathNoPrefix", pathOf, &QURL::GetReplicaPath, !kWithPrefix),
        property(18, "parentURL", parentOf),
        property(19, "isFolder", &QURL::IsFolder),
        property(20, "isFile", &QURL::IsFile),
        property(21, "isRemote", &QURL::IsRemote, false),
        property(22, "isRemoteResolveLocal", &QURL::IsRemote, true),
        method(23, "querySplitURL", &QURL::QuerySplitURL, {},
               {"protocol", "hostName", "host", "port", "fullPath", "query", "fragment"}),
        method(24, "absoluteToRelativeURL", &QURL::GetRelativeURLPath, {"targetURL", "escaped"}),
        method(25, "relativeToAbsoluteURL", &QURL::GetRelativeURL, {"relativeURLPath"},
               {"targetURL"}),
        method(25, "relativeToAbsoluteURL", &QURL::GetRelativeLinkURL,
               {"sourceURL", "sourceLinkURL"}, {"targetLinkURL"}),
        method(26, "exploreCanonicalPathURLs", &QURL::ExploreCanonicalPathURLs, {}, {"crumbList"}),
        equalityOperator(),
    }};

}  // namespace MVScripting

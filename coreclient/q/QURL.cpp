#include "coreclient/q/QURL.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QSession.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QURL::QURL(const QSession& session, const char* location)
    : QHandle(call(proc::URL::NewURL8, session, location)) {}

QURL::QURL(const QSession& session, const QString& protocol, const QString& host,
           const QString& port, const QString& fullPath, const QString& query,
           const QString& fragment)
    : QHandle(call(proc::URL::NewURL, session, protocol, host, port, fullPath, query, fragment)) {}

const char* QURL::GetURLString() const { return call(proc::URL::GetURLString, *this); }

QString QURL::GetCompleteURL() const { return QString(call(proc::URL::GetCompleteURL, *this)); }

QString QURL::GetProtocol() const { return QString(call(proc::URL::GetProtocol, *this)); }

QString QURL::GetHostName() const { return QString(call(proc::URL::GetHostName, *this)); }

QString QURL::GetHost() const { return QString(call(proc::URL::GetHost, *this)); }

QString QURL::GetPort() const { return QString(call(proc::URL::GetPort, *this)); }

QString QURL::GetFullPath() const { return QString(call(proc::URL::GetFullPath, *this)); }

QString QURL::GetProjectName() const { return QString(call(proc::URL::GetProjectName, *this)); }

QString QURL::GetFileName() const { return QString(call(proc::URL::GetFileName, *this)); }

QString QURL::GetFileBase() const { return QString(call(proc::URL::GetFileBase, *this)); }

QString QURL::GetFileExtension() const { return QString(call(proc::URL::GetFileExtension, *this)); }

QString QURL::GetQuery() const { return QString(call(proc::URL::GetQuery, *this)); }

QString QURL::GetFragment() const { return QString(call(proc::URL::GetFragment, *this)); }

int32_t QURL::QuerySplitURL(QString& protocol, QString& hostName, QString& host, QString& port,
                            QString& fullPath, QString& query, QString& fragment) const {
  clearLastFirst(protocol, hostName, host, port, fullPath, query, fragment);
  return call(proc::URL::QuerySplitURL, *this, out(protocol), out(hostName), out(host), out(port),
              out(fullPath), out(query), out(fragment));
}

bool QURL::IsFolder() const { return call(proc::URL::IsFolder, *this); }

bool QURL::IsFile() const { return call(proc::URL::IsFile, *this); }

bool QURL::IsRemote(bool resolveLocal) const {
  return call(proc::URL::IsRemote, *this, resolveLocal);
}

bool QURL::GetFilePath(QString& path, bool withPrefix) const {
  return call(proc::URL::GetFilePath, *this, path, withPrefix);
}

bool QURL::GetReplicaPath(QString& path, bool withPrefix) const {
  return call(proc::URL::GetReplicaPath, *this, path, withPrefix);
}

bool QURL::GetParentURL(QURL& parent) const {
  return call(proc::URL::GetParentURL, *this, out(parent));
}

bool QURL::ExploreCanonicalPathURLs(QURLList& crumbs) const {
  return call(proc::URL::ExploreCanonicalPathURLs, *this, crumbs);
}

bool QURL::GetRelativeURL(const QString& relativePath, QURL& target) const {
  return call(proc::URL::GetRelativeURL, *this, out(target), relativePath);
}

bool QURL::GetRelativeLinkURL(const QURL& source, const QURL& sourceLink, QURL& targetLink) const {
  return call(proc::URL::GetRelativeLinkURL, *this, out(targetLink), source, sourceLink);
}

QString QURL::GetRelativeURLPath(const QURL& target, bool escaped) const {
  QString path;
  call(proc::URL::GetRelativeURLPath, *this, target, escaped, path);
  return path;
}

}  // namespace orvex::q

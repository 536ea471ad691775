#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The address of a node, of a local file, or any other URL. It never changes.
class QURL : public QHandle<QCURL> {
 public:
  using QHandle::QHandle;
  QURL(const QSession& session, const char* location);
  QURL(const QSession& session, const QString& protocol, const QString& host, const QString& port,
       const QString& fullPath, const QString& query, const QString& fragment);

  // UTF-8, valid while the core's URL lives.
  const char* GetURLString() const;
  QString GetCompleteURL() const;
  QString GetProtocol() const;
  QString GetHostName() const;
  QString GetHost() const;
  QString GetPort() const;
  QString GetFullPath() const;
  QString GetProjectName() const;
  QString GetFileName() const;
  QString GetFileBase() const;
  QString GetFileExtension() const;
  QString GetQuery() const;
  QString GetFragment() const;
  int32_t QuerySplitURL(QString& protocol, QString& hostName, QString& host, QString& port,
                        QString& fullPath, QString& query, QString& fragment) const;
  bool IsFolder() const;
  bool IsFile() const;
  bool IsRemote(bool resolveLocal) const;

  // The path of a file URL, and the working copy of an asset's URL.
  bool GetFilePath(QString& path, bool withPrefix) const;
  bool GetReplicaPath(QString& path, bool withPrefix) const;

  // Related URLs.
  bool GetParentURL(QURL& parent) const;
  bool ExploreCanonicalPathURLs(QURLList& crumbs) const;
  bool GetRelativeURL(const QString& relativePath, QURL& target) const;
  bool GetRelativeLinkURL(const QURL& source, const QURL& sourceLink, QURL& targetLink) const;
  QString GetRelativeURLPath(const QURL& target, bool escaped) const;
};

}  // namespace orvex::q

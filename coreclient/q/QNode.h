#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// Any entry of the browsing tree: a server, project, asset, collection, alias or special place.
class QNode : public QHandle<QCNode> {
 public:
  using QHandle::QHandle;

  bool IsContainer() const;
  bool IsDeleted() const;
  bool IsHidden() const;
  bool IsAlias() const;
  bool IsWriteable() const;
  QString GetID() const;
  int32_t GetContactHint() const;
  QURL GetURL() const;
  QURL GetLocalURL() const;

  // The node's place in the tree.
  QProject GetProject() const;
  QServer GetServer() const;
  QNode GetProjectNode() const;
  QNode GetReplicaNode() const;
  QURL GetCanonicalParentURL() const;
  bool ExploreCanonicalPathURLs(QURLList& crumbs) const;
  bool ExploreBrowsedPathURLs(QURLList& crumbs) const;
  bool HasSubNodes() const;
  bool HasSubContainerNodes() const;
  QStatus ExploreNodes(QNodeList& nodes, const QFlags& flags) const;
  QStatus ResolveAlias(QNode& target, const QFlags& flags) const;
  QStatus ResolveContainerAlias(QNode& target, bool& isContainer, const QFlags& flags) const;

  // What a browser shows. `property` is an orvex::NodeProperty.
  bool GetPropertyString(int32_t property, QString& text) const;
  bool GetPropertyString(const QNode& parent, int32_t property, QString& text) const;
  bool GetPropertyDate(int32_t property, QDateTime& date) const;
  bool GetPropertyIcon(int32_t property, int32_t& icon) const;
  bool GetPropertyIconData(int32_t property, int32_t desiredWidth, QImage& image) const;
  int32_t ComparePropertyValue(int32_t property, const QNode& other, const QFlags& flags) const;

  // Custom data and caches.
  bool HasCustomData(int32_t type) const;
  int32_t GetCustomData(int32_t type, QCustomDataList& data) const;
  QStatus ExploreCustomData(const int32_t* types, int32_t count) const;
  bool HasRefreshedCache(int32_t tag, bool& refreshed) const;

  // Changes. The node is the target of those that take a list.
  bool SupportsOperation(int32_t operation, const QNode& parent, QString& command) const;
  bool MultiSupportsOperation(int32_t operation, const QNode& parent, const QNodeList& selection,
                              QString& command) const;
  int32_t CanDrop(const QNodeList& selection, const QFlags& flags) const;
  QNode PreflightTargetNode() const;
  QStatus PreflightTargetConflicts(const QNodeList& sources, QNodeList& conflicts,
                                   QNodeList& results, const QFlags& flags) const;
  QStatus Copy(const QNodeList& sources, QNodeList& results, const QFlags& flags) const;
  QStatus Move(const QNodeList& sources, QNodeList& results, const QFlags& flags) const;
  QStatus Rename(const QString& name, QNode& renamed, const QFlags& flags) const;
};

}  // namespace orvex::q

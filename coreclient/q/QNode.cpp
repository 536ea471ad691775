#include "coreclient/q/QNode.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QCustomData.h"
#include "coreclient/q/QDateTime.h"
#include "coreclient/q/QFlags.h"
#include "coreclient/q/QImage.h"
#include "coreclient/q/QProject.h"
#include "coreclient/q/QServer.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"
#include "coreclient/q/QURL.h"

namespace orvex::q {

bool QNode::IsContainer() const { return call(proc::Node::IsContainer, *this); }

bool QNode::IsDeleted() const { return call(proc::Node::IsDeleted, *this); }

bool QNode::IsHidden() const { return call(proc::Node::IsHidden, *this); }

bool QNode::IsAlias() const { return call(proc::Node::IsAlias, *this); }

bool QNode::IsWriteable() const { return call(proc::Node::IsWriteable, *this); }

QString QNode::GetID() const { return QString(call(proc::Node::GetID, *this)); }

int32_t QNode::GetContactHint() const { return call(proc::Node::GetContactHint, *this); }

QURL QNode::GetURL() const { return QURL(call(proc::Node::GetURL, *this)); }

QURL QNode::GetLocalURL() const { return QURL(call(proc::Node::GetLocalURL, *this)); }

QProject QNode::GetProject() const { return QProject(call(proc::Node::GetProject, *this)); }

QServer QNode::GetServer() const { return QServer(call(proc::Node::GetServer, *this)); }

QNode QNode::GetProjectNode() const { return QNode(call(proc::Node::GetProjectNode, *this)); }

QNode QNode::GetReplicaNode() const { return QNode(call(proc::Node::GetReplicaNode, *this)); }

QURL QNode::GetCanonicalParentURL() const {
  return QURL(call(proc::Node::GetCanonicalParentURL, *this));
}

bool QNode::ExploreCanonicalPathURLs(QURLList& crumbs) const {
  return call(proc::Node::ExploreCanonicalPathURLs, *this, crumbs);
}

bool QNode::ExploreBrowsedPathURLs(QURLList& crumbs) const {
  return call(proc::Node::ExploreBrowsedPathURLs, *this, crumbs);
}

bool QNode::HasSubNodes() const { return call(proc::Node::HasSubNodes, *this); }

bool QNode::HasSubContainerNodes() const { return call(proc::Node::HasSubContainerNodes, *this); }

QStatus QNode::ExploreNodes(QNodeList& nodes, const QFlags& flags) const {
  return QStatus(call(proc::Node::ExploreNodes, *this, nodes, flags));
}

QStatus QNode::ResolveAlias(QNode& target, const QFlags& flags) const {
  return QStatus(call(proc::Node::ResolveAlias, *this, out(target), flags));
}

QStatus QNode::ResolveContainerAlias(QNode& target, bool& isContainer, const QFlags& flags) const {
  return QStatus(
      call(proc::Node::ResolveContainerAlias, *this, out(target), out(isContainer), flags));
}

bool QNode::GetPropertyString(int32_t property, QString& text) const {
  return GetPropertyString(QNode(), property, text);
}

bool QNode::GetPropertyString(const QNode& parent, int32_t property, QString& text) const {
  return call(proc::Node::GetPropertyString, *this, parent, property, text);
}

bool QNode::GetPropertyDate(int32_t property, QDateTime& date) const {
  return call(proc::Node::GetPropertyDate, *this, property, date);
}

bool QNode::GetPropertyIcon(int32_t property, int32_t& icon) const {
  return call(proc::Node::GetPropertyIcon, *this, property, &icon);
}

bool QNode::GetPropertyIconData(int32_t property, int32_t desiredWidth, QImage& image) const {
  return call(proc::Node::GetPropertyIconData, *this, property, desiredWidth, out(image));
}

int32_t QNode::ComparePropertyValue(int32_t property, const QNode& other,
                                    const QFlags& flags) const {
  return call(proc::Node::ComparePropertyValue, *this, property, other, flags);
}

bool QNode::HasCustomData(int32_t type) const {
  return call(proc::Node::HasCustomData, *this, type);
}

int32_t QNode::GetCustomData(int32_t type, QCustomDataList& data) const {
  return call(proc::Node::GetCustomData, *this, type, data);
}

QStatus QNode::ExploreCustomData(const int32_t* types, int32_t count) const {
  return QStatus(call(proc::Node::ExploreCustomData, *this, types, count));
}

bool QNode::HasRefreshedCache(int32_t tag, bool& refreshed) const {
  return call(proc::Node::HasRefreshedCache, *this, tag, out(refreshed));
}

bool QNode::SupportsOperation(int32_t operation, const QNode& parent, QString& command) const {
  return call(proc::Node::SupportsOperation, *this, operation, parent, command);
}

bool QNode::MultiSupportsOperation(int32_t operation, const QNode& parent,
                                   const QNodeList& selection, QString& command) const {
  return call(proc::Node::MultiSupportsOperation, *this, operation, parent, selection, command);
}

int32_t QNode::CanDrop(const QNodeList& selection, const QFlags& flags) const {
  return call(proc::Node::CanDrop, *this, selection, flags);
}

QNode QNode::PreflightTargetNode() const {
  return QNode(call(proc::Node::PreflightTargetNode, *this));
}

QStatus QNode::PreflightTargetConflicts(const QNodeList& sources, QNodeList& conflicts,
                                        QNodeList& results, const QFlags& flags) const {
  return QStatus(
      call(proc::Node::PreflightTargetConflicts, *this, sources, conflicts, results, flags));
}

QStatus QNode::Copy(const QNodeList& sources, QNodeList& results, const QFlags& flags) const {
  return QStatus(call(proc::Node::Copy, *this, sources, results, flags));
}

QStatus QNode::Move(const QNodeList& sources, QNodeList& results, const QFlags& flags) const {
  return QStatus(call(proc::Node::Move, *this, sources, results, flags));
}

QStatus QNode::Rename(const QString& name, QNode& renamed, const QFlags& flags) const {
  return QStatus(call(proc::Node::Rename, *this, name, out(renamed), flags));
}

}  // namespace orvex::q

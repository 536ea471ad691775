// Any entry of the browsing tree: a special place, server, project, asset, collection or alias.

#include <morvane/constants.h>

#include "scripting/model/binding/Members.h"
#include "scripting/objects/HostCall.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

QProject projectOfNode(ProductObject& node, const Array&) {
  return node.handle() ? share<QNode>(node.handle().GetRef()).GetProject() : QProject();
}

const Binding::Guard kDestructive = hostCallGuard(HostCall::Operation::kDestructive, projectOfNode);
const Binding::Guard kConstructive =
    hostCallGuard(HostCall::Operation::kConstructive, projectOfNode);

QStatus resolveContainerAlias(const QNode& node, const QFlags& flags, bool& isContainer,
                              QNode& target) {
  return node.ResolveContainerAlias(target, isContainer, flags);
}

bool propertyString(const QNode& node, int32_t property, QString& text) {
  return node.GetPropertyString(property, text);
}

bool propertyStringBelow(const QNode& node, const QNode& parent, int32_t property, QString& text) {
  return node.GetPropertyString(parent, property, text);
}

QStatus exploreCustomData(const QNode& node, const std::vector<int32_t>& types, int32_t count) {
  if (std::ssize(types) > orvex::CustomDataType::kInternalBufferSize) throw UnfitArgument();
  if (count < 0 || count > std::ssize(types)) throw UnfitArgument();
  return node.ExploreCustomData(types.data(), count);
}

QCustomDataList customData(const QNode& node, int32_t type) {
  QCustomDataList data;
  node.GetCustomData(type, data);
  return data;
}

}  // namespace

const PropertyTable gNodeProperties = {
    {.constructor = "MVNode", .recorded = kRecordNothing},
    {
        isValidProperty(),
        property(1, "url", &QNode::GetURL),
        property(2, "localURL", &QNode::GetLocalURL).orNull(),
        property(3, "id", &QNode::GetID),
        property(4, "isContainer", &QNode::IsContainer),
        property(5, "isDeleted", &QNode::IsDeleted),
        property(6, "isHidden", &QNode::IsHidden),
        property(7, "isWriteable", &QNode::IsWriteable),
        property(8, "isAlias", &QNode::IsAlias),
        property(9, "replicaNode", &QNode::GetReplicaNode).orNull(),
        property(10, "projectNode", &QNode::GetProjectNode).orNull(),
        property(11, "contactHint", &QNode::GetContactHint),
        property(12, "hasSubNodes", &QNode::HasSubNodes),
        property(13, "hasSubContainerNodes", &QNode::HasSubContainerNodes),
        property(14, "canonicalParentURL", &QNode::GetCanonicalParentURL).orNull(),
        property(15, "project", &QNode::GetProject).orNull(),
        property(16, "server", &QNode::GetServer).orNull(),
        property(17, "preflightTargetNode", &QNode::PreflightTargetNode).orNull(),
        method(18, "resolveAlias", &QNode::ResolveAlias, {"flags"}, {"target"}).orNull(),
        method(19, "resolveContainerAlias", resolveContainerAlias, {"flags"},
               {"isContainer", "target"})
            .orNull(),

        // What a browser shows.
        method(20, "getPropertyString", propertyString, {"property"}, {"string"}),
        method(20, "getPropertyString", propertyStringBelow, {"parent", "property"}, {"string"}),
        method(21, "getPropertyDate", &QNode::GetPropertyDate, {"property"}, {"date"}),
        method(22, "getPropertyIcon", &QNode::GetPropertyIcon, {"property"}, {"icon"}),
        method(23, "getPropertyIconData", &QNode::GetPropertyIconData, {"property", "desiredWidth"},
               {"iconData"}),
        method(24, "exploreCustomData", exploreCustomData, {"customTypeList", "customTypeCount"}),
        method(25, "hasCustomData", &QNode::HasCustomData, {"customType"}),
        method(26, "getCustomData", customData, {"customType"}),
        method(27, "hasRefreshedCache", &QNode::HasRefreshedCache, {"tagType"}, {"hasRefreshed"}),
        method(28, "comparePropertyValue", &QNode::ComparePropertyValue,
               {"property", "node", "flags"}),
        method(29, "exploreNodes", &QNode::ExploreNodes, {"flags"}, {"nodeList"}),
        method(30, "exploreCanonicalPathURLs", &QNode::ExploreCanonicalPathURLs, {}, {"crumbList"}),
        method(31, "exploreBrowsedPathURLs", &QNode::ExploreBrowsedPathURLs, {}, {"crumbList"}),

        // Changes.
        method(32, "supportsOperation", &QNode::SupportsOperation, {"nodeOperation", "parent"},
               {"command"}),
        method(33, "multiSupportsOperation", &QNode::MultiSupportsOperation,
               {"nodeOperation", "parent", "selection"}, {"command"}),
        method(34, "preflightTargetConflicts", &QNode::PreflightTargetConflicts,
               {"sourceList", "flags"}, {"conflictList", "resultList"}),
        method(35, "canDrop", &QNode::CanDrop, {"selection", "flags"}),
        method(36, "rename", &QNode::Rename, {"name", "flags"}, {"resultNode"})
            .guardedBy(kConstructive)
            .naming(0),
        method(37, "move", &QNode::Move, {"sourceList", "flags"}, {"resultList"})
            .guardedBy(kDestructive),
        method(38, "copy", &QNode::Copy, {"sourceList", "flags"}, {"resultList"})
            .guardedBy(kConstructive),
    }};

}  // namespace MVScripting

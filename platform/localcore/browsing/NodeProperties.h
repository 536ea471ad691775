// What a browser shows of a node. An alias shows what it stands for; none means that the node has
// no such property.
#pragma once

#include "platform/localcore/entities/Node.h"
#include "platform/localcore/values/DateTime.h"

namespace localcore {

using orvex::NodeProperty;

std::optional<std::string> propertyText(Node& node, NodeProperty property);
std::optional<Instant> propertyDate(Node& node, NodeProperty property);
std::optional<orvex::Icon> propertyIcon(Node& node, NodeProperty property);

// -1, 0 or 1. Sizes, version numbers and dates compare as numbers, and none comes first.
int32_t compareProperty(Node& node, NodeProperty property, Node& other, const Flags& flags);

orvex::ContactHint contactHint(Node& node);

}  // namespace localcore

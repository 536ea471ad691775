// Custom metadata: typed values, each kept under a namespace and a name.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

bool setBuffer(QAttributeList& list, const QString& ns, const QString& name, const Bytes& bytes,
               ByteCount length) {
  return list.SetBuffer(ns, name, bytes.data.data(), length.value);
}

bool getBuffer(const QAttributeList& list, const QString& ns, const QString& name, Bytes& bytes,
               int32_t& length) {
  const void* first = nullptr;
  const bool found = list.GetBuffer(ns, name, first, length);
  bytes = Bytes(first, length);
  return found;
}

}  // namespace

const PropertyTable gAttributeListProperties = {
    {.constructor = "MVAttributeList", .whenEmpty = WhenEmpty::kProceed},
    {
        property(0, "attributeCount", &QAttributeList::GetAttributeCount),
        method(1, "assign", &QAttributeList::Assign, {"source"}),
        method(2, "append", &QAttributeList::Append, {"source"}),
        method(3, "equals", &QAttributeList::Equals, {"list"}),
        method(4, "setStringValue", &QAttributeList::SetStringValue, {"ns", "name", "value"}),
        method(5, "setInt32Value", &QAttributeList::SetInt32Value, {"ns", "name", "value"}),
        method(6, "setBoolValue", &QAttributeList::SetBoolValue, {"ns", "name", "value"}),
        method(7, "setDateTimeValue", &QAttributeList::SetDateTimeValue, {"ns", "name", "value"}),
        method(8, "setBuffer", setBuffer, {"ns", "name", "buffer", "len"}),
        method(9, "setNode", &QAttributeList::SetNode, {"ns", "name", "node"}),
        method(10, "setNodeContainer", &QAttributeList::SetNodeContainer, {"ns", "name", "cont"}),
        method(11, "getStringValue", &QAttributeList::GetStringValue, {"ns", "name"}, {"value"}),
        method(12, "getInt32Value", &QAttributeList::GetInt32Value, {"ns", "name"}, {"value"}),
        method(13, "getBoolValue", &QAttributeList::GetBoolValue, {"ns", "name"}, {"value"}),
        method(14, "getDateTimeValue", &QAttributeList::GetDateTimeValue, {"ns", "name"},
               {"value"}),
        method(15, "getBuffer", getBuffer, {"ns", "name"}, {"value", "length"}),
        method(16, "deleteAttribute", &QAttributeList::DeleteAttribute, {"ns", "name"}),
        method(17, "deleteAll", &QAttributeList::DeleteAll).withoutResult(),
        method(18, "getAttributeInfo", &QAttributeList::GetAttributeInfo, {"index"},
               {"nameSpace", "name", "attributeType"}),
        method(19, "getNode", &QAttributeList::GetNode, {"ns", "name"}, {"node"}),
        method(20, "getNodeContainer", &QAttributeList::GetNodeContainer, {"ns", "name"},
               {"container"}),
    }};

}  // namespace MVScripting

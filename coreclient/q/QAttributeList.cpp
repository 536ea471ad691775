#include "coreclient/q/QAttributeList.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QDateTime.h"
#include "coreclient/q/QNode.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QAttributeList::QAttributeList() : QValue(create(proc::AttributeList::New)) {}

QAttributeList& QAttributeList::operator=(const QAttributeList& other) {
  call(proc::AttributeList::Assign, *this, other);
  return *this;
}

QAttributeList& QAttributeList::Append(const QAttributeList& other) {
  call(proc::AttributeList::Append, *this, other);
  return *this;
}

bool QAttributeList::Equals(const QAttributeList& other) const {
  return call(proc::AttributeList::Equals, *this, other);
}

int32_t QAttributeList::GetAttributeCount() const {
  return call(proc::AttributeList::GetAttributeCount, *this);
}

int32_t QAttributeList::GetAttributeInfo(int32_t index, QString& ns, QString& name,
                                         int32_t& type) const {
  return call(proc::AttributeList::GetAttributeInfo, *this, index, ns, name, &type);
}

bool QAttributeList::DeleteAttribute(const QString& ns, const QString& name) {
  return call(proc::AttributeList::DeleteAttribute, *this, ns, name);
}

int32_t QAttributeList::DeleteAll() { return call(proc::AttributeList::DeleteAll, *this); }

bool QAttributeList::SetStringValue(const QString& ns, const QString& name, const QString& value) {
  return call(proc::AttributeList::SetStringValue, *this, ns, name, value);
}

bool QAttributeList::SetInt32Value(const QString& ns, const QString& name, int32_t value) {
  return call(proc::AttributeList::SetInt32Value, *this, ns, name, value);
}

bool QAttributeList::SetBoolValue(const QString& ns, const QString& name, bool value) {
  return call(proc::AttributeList::SetBoolValue, *this, ns, name, value);
}

bool QAttributeList::SetDateTimeValue(const QString& ns, const QString& name,
                                      const QDateTime& value) {
  return call(proc::AttributeList::SetDateTimeValue, *this, ns, name, value);
}

bool QAttributeList::SetBuffer(const QString& ns, const QString& name, const void* data,
                               int32_t length) {
  return call(proc::AttributeList::SetBuffer, *this, ns, name, data, length);
}

bool QAttributeList::SetNode(const QString& ns, const QString& name, const QNode& node) {
  return call(proc::AttributeList::SetNode, *this, ns, name, node);
}

bool QAttributeList::SetNodeContainer(const QString& ns, const QString& name,
                                      const QNodeList& nodes) {
  return call(proc::AttributeList::SetNodeContainer, *this, ns, name, nodes);
}

bool QAttributeList::GetStringValue(const QString& ns, const QString& name, QString& value) const {
  return call(proc::AttributeList::GetStringValue, *this, ns, name, value);
}

bool QAttributeList::GetInt32Value(const QString& ns, const QString& name, int32_t& value) const {
  return call(proc::AttributeList::GetInt32Value, *this, ns, name, &value);
}

bool QAttributeList::GetBoolValue(const QString& ns, const QString& name, bool& value) const {
  return call(proc::AttributeList::GetBoolValue, *this, ns, name, out(value));
}

bool QAttributeList::GetDateTimeValue(const QString& ns, const QString& name,
                                      QDateTime& value) const {
  return call(proc::AttributeList::GetDateTimeValue, *this, ns, name, value);
}

bool QAttributeList::GetBuffer(const QString& ns, const QString& name, const void*& data,
                               int32_t& length) const {
  return call(proc::AttributeList::GetBuffer, *this, ns, name, &data, &length);
}

bool QAttributeList::GetNode(const QString& ns, const QString& name, QNode& node) const {
  return call(proc::AttributeList::GetNode, *this, ns, name, out(node));
}

bool QAttributeList::GetNodeContainer(const QString& ns, const QString& name,
                                      QNodeList& nodes) const {
  return call(proc::AttributeList::GetNodeContainer, *this, ns, name, nodes);
}

}  // namespace orvex::q

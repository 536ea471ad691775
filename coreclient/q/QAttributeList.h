#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// Typed values, each kept under a namespace and a name.
class QAttributeList : public QValue<QCAttributeList> {
 public:
  using QValue::QValue;
  QAttributeList();
  QAttributeList(const QAttributeList&) = default;
  // Copies the contents into the object that this handle holds.
  QAttributeList& operator=(const QAttributeList& other);

  QAttributeList& Assign(const QAttributeList& other) { return *this = other; }
  QAttributeList& Append(const QAttributeList& other);
  bool Equals(const QAttributeList& other) const;
  int32_t GetAttributeCount() const;
  int32_t GetAttributeInfo(int32_t index, QString& ns, QString& name, int32_t& type) const;
  bool DeleteAttribute(const QString& ns, const QString& name);
  int32_t DeleteAll();

  // A setter replaces a value of any type. The bytes of a buffer are copied.
  bool SetStringValue(const QString& ns, const QString& name, const QString& value);
  bool SetInt32Value(const QString& ns, const QString& name, int32_t value);
  bool SetBoolValue(const QString& ns, const QString& name, bool value);
  bool SetDateTimeValue(const QString& ns, const QString& name, const QDateTime& value);
  bool SetBuffer(const QString& ns, const QString& name, const void* data, int32_t length);
  bool SetNode(const QString& ns, const QString& name, const QNode& node);
  bool SetNodeContainer(const QString& ns, const QString& name, const QNodeList& nodes);

  // A getter answers false when there is no value of its type. The bytes of a buffer stay the
  // list's.
  bool GetStringValue(const QString& ns, const QString& name, QString& value) const;
  bool GetInt32Value(const QString& ns, const QString& name, int32_t& value) const;
  bool GetBoolValue(const QString& ns, const QString& name, bool& value) const;
  bool GetDateTimeValue(const QString& ns, const QString& name, QDateTime& value) const;
  bool GetBuffer(const QString& ns, const QString& name, const void*& data, int32_t& length) const;
  bool GetNode(const QString& ns, const QString& name, QNode& node) const;
  bool GetNodeContainer(const QString& ns, const QString& name, QNodeList& nodes) const;
};

}  // namespace orvex::q

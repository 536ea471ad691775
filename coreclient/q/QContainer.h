#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A list of core objects, which it shares with their other holders. It is never null.
class QContainer : public QValue<QCContainer> {
 public:
  QContainer();
  // Null gives a new, empty container.
  explicit QContainer(QContainerRef ref);
  QContainer(const QContainer&) = default;
  // Gives up this handle's container for a duplicate of the other.
  QContainer& operator=(const QContainer& other);

  int32_t Size() const;
  int32_t Capacity() const;
  int32_t Reserve(int32_t capacity);

  // Borrowed; null for an index outside the list.
  QRef GetAt(int32_t index) const;
  int32_t IndexOf(const QBase& element) const;
  bool Contains(const QBase& element) const;
  bool Equals(const QContainer& other) const;

  int32_t Add(const QBase& element);
  bool AddOnce(const QBase& element);
  int32_t InsertAt(int32_t index, const QBase& element);
  bool Remove(const QBase& element);
  int32_t RemoveAt(int32_t index);
  int32_t RemoveAll();
  QContainer& Assign(const QContainer& other);
  QContainer& Append(const QContainer& other);
};

// A container whose elements are read as `Element` handles. Forward.h names those in use.
template <class Element, class Kind>
class QTypedContainer : public QContainer {
 public:
  using QContainer::QContainer;

  Element GetAt(int32_t index) const {
    return Element(static_cast<Kind*>(QContainer::GetAt(index)));
  }
};

}  // namespace orvex::q

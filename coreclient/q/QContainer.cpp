#include "coreclient/q/QContainer.h"

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

QContainer::QContainer() : QValue(create(proc::Container::New)) {}

QContainer::QContainer(QContainerRef ref) : QValue(ref ? ref : create(proc::Container::New)) {}

QContainer& QContainer::operator=(const QContainer& other) {
  QBase::operator=(other.Duplicate());
  return *this;
}

int32_t QContainer::Size() const { return call(proc::Container::Size, *this); }

int32_t QContainer::Capacity() const { return call(proc::Container::Capacity, *this); }

int32_t QContainer::Reserve(int32_t capacity) {
  return call(proc::Container::Reserve, *this, capacity);
}

QRef QContainer::GetAt(int32_t index) const { return call(proc::Container::GetAt, *this, index); }

int32_t QContainer::IndexOf(const QBase& element) const {
  return call(proc::Container::IndexOf, *this, element);
}

bool QContainer::Contains(const QBase& element) const {
  return call(proc::Container::Contains, *this, element);
}

bool QContainer::Equals(const QContainer& other) const {
  return call(proc::Container::Equals, *this, other);
}

int32_t QContainer::Add(const QBase& element) { return call(proc::Container::Add, *this, element); }

bool QContainer::AddOnce(const QBase& element) {
  return call(proc::Container::AddOnce, *this, element);
}

int32_t QContainer::InsertAt(int32_t index, const QBase& element) {
  return call(proc::Container::InsertAt, *this, index, element);
}

bool QContainer::Remove(const QBase& element) {
  return call(proc::Container::Remove, *this, element);
}

int32_t QContainer::RemoveAt(int32_t index) {
  return call(proc::Container::RemoveAt, *this, index);
}

int32_t QContainer::RemoveAll() { return call(proc::Container::RemoveAll, *this); }

QContainer& QContainer::Assign(const QContainer& other) {
  call(proc::Container::Assign, *this, other);
  return *this;
}

QContainer& QContainer::Append(const QContainer& other) {
  call(proc::Container::Append, *this, other);
  return *this;
}

}  // namespace orvex::q

#pragma once

#include "platform/localcore/entities/Catalog.h"
#include "platform/localcore/values/Flags.h"
#include "platform/localcore/values/Url.h"

namespace localcore {

class AttributeList;
class Container;
class Project;
class Server;

// An entry of the browsing tree. Every entity is one.
class Node : public Object {
 public:
  using Kind = QCNode;

  Catalog& catalog() const { return *catalog_; }
  Store& store() const { return catalog_->store(); }
  Database& db() const { return store().db(); }

  virtual std::string name() = 0;
  virtual Ref<Url> url() = 0;
  // What nodeWithID() finds it by.
  virtual std::string nodeID() { return url()->text(); }

  // Each may be null.
  virtual Ref<Node> parent() = 0;
  virtual Ref<Project> project();
  virtual Ref<Server> server();

  virtual bool isContainer() { return true; }
  virtual List<Node> children(const Flags&) { return {}; }

  virtual bool isDeleted() { return false; }

  // An alias answers what it stands for.
  virtual Ref<Node> target() { return Ref(this); }

 protected:
  explicit Node(Catalog& catalog) : catalog_(&catalog) {}

 private:
  const Ref<Catalog> catalog_;
};

// The same objects as a list of one of their bases.
template <class Base, class T>
List<Base> listOf(const List<T>& objects) {
  return List<Base>(objects.begin(), objects.end());
}

// Those of the objects that are a `Wanted`.
template <class Wanted, class T>
List<Wanted> only(const List<T>& objects) {
  List<Wanted> wanted;
  for (const Ref<T>& object : objects) {
    if (Ref<Wanted> found = object.template as<Wanted>()) wanted.push_back(std::move(found));
  }
  return wanted;
}

}  // namespace localcore

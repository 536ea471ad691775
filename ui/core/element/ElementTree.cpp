// An element's parent and children, and searches among them.

#include <algorithm>

#include "ui/core/Values.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {

ElementBase* ElementBase::getValidParent() const {
  return parent_ && parent_->isAlive() ? parent_ : nullptr;
}

ElementBase& ElementBase::getRoot() { return parent_ ? parent_->getRoot() : *this; }

WindowElement* ElementBase::getWindow(bool aliveOnly) {
  ElementBase* top = this;
  while (top->parent_) {
    top = top->parent_;
    if (aliveOnly && !top->isAlive()) return nullptr;
  }
  if (!top->hasCreationFlag(CreationFlag::kWindow)) return nullptr;
  return top->getAs<WindowElement>(ElementTag::kWindow);
}

// From the end, where children are usually added and removed.
int32_t ElementBase::indexOfChild(const ElementBase& child) const {
  int32_t index = getChildCount() - 1;
  while (index >= 0 && children_[index].element != &child) --index;
  return index;
}

ElementList ElementBase::getChildren() const {
  ElementList children;
  children.reserve(children_.size());
  for (const Child& child : children_) children.emplace_back(child.element);
  return children;
}

void ElementBase::insertChild(Ref<ElementBase> child, int32_t index) {
  // A handler may have removed this element while the child was being made.
  if (!isAlive()) return child->invalidate();

  child->parent_ = this;
  if (index < 0 || index > getChildCount()) index = getChildCount();
  children_.insert(children_.begin() + index, {child.get(), child});
}

void ElementBase::listChild(ElementBase& element, bool hold) {
  children_.push_back({&element, hold ? &element : nullptr});
}

void ElementBase::unlistChild(ElementBase& element) {
  const Ref held = &element;
  if (const int32_t index = indexOfChild(element); index >= 0) {
    children_.erase(children_.begin() + index);
  }
}

void ElementBase::removeChild(ElementBase& child) {
  const Ref removed = &child;
  forgetChild(child);
  unlistChild(child);
  child.parent_ = nullptr;
  child.invalidate();
}

void ElementBase::forgetChild(ElementBase& child) {
  forgetChildName(child);
  if (WindowElement* window = getWindow(false)) window->forgetElement(child);
}

LiveObject& ElementBase::getNamedChildren() {
  if (!namedChildren_) namedChildren_ = makeRef<LiveObject>();
  return *namedChildren_;
}

void ElementBase::registerName() {
  if (parent_ && !name_.empty())
    ignoreCode(parent_->callMethod(MethodID::kAddName, {name_, this}),
               "a child whose name cannot be taken is still reached by its index");
}

void ElementBase::forgetChildName(ElementBase& child) {
  if (child.name_.empty() || !namedChildren_) return;

  // A younger namesake may have taken the name over.
  Variant named;
  ignoreCode(namedChildren_->getByName(child.name_, named),
             "a name that cannot be read is not this child's");
  if (named.getLiveObject() == &child)
    ignoreCode(callMethod(MethodID::kRemoveName, {child.name_}),
               "a name that is not there needs no removing");
}

Code ElementBase::forEachChild(const std::function<Code(ElementBase&)>& action) {
  for (const Ref<ElementBase>& child : getChildren()) {
    if (!child->isAlive()) continue;
    if (const Code code = action(*child)) return code;
  }
  return kOk;
}

bool ElementBase::isDescendant(const ElementBase& element) const {
  const ElementBase* ancestor = element.parent_;
  while (ancestor && ancestor != this) ancestor = ancestor->parent_;
  return ancestor != nullptr;
}

// The search does not enter an element that matches, whether that is accepted or not.
ElementBase* ElementBase::searchDescendants(const Predicate& matches, const Predicate& accepts) {
  for (int32_t index = 0; index < getChildCount(); ++index) {
    const Ref child = &getChild(index);
    if (!matches(*child)) {
      if (ElementBase* found = child->searchDescendants(matches, accepts)) return found;
    } else if ((!accepts || accepts(*child)) && child->isAlive()) {
      return child.get();
    }
  }
  return nullptr;
}

ElementBase* ElementBase::findDescendant(int32_t id, const Variant& value,
                                         const Predicate& filter) {
  if (!value.isDefined()) return nullptr;
  return searchDescendants([&](ElementBase& child) { return child.getProperty(id) == value; },
                           filter);
}

ElementBase* ElementBase::findDescendant(const String& className, const String& text, bool byName) {
  const int32_t id = byName ? PropertyID::kName : PropertyID::kText;
  return searchDescendants(
      [&](ElementBase& child) { return child.getClassName() == className; },
      [&](ElementBase& child) { return textOrEmpty(child.getStoredValue(id)).ucmp(text) == 0; });
}

ElementBase* ElementBase::nextChildWithInterface(int32_t tag, int32_t& position) const {
  for (int32_t index = std::max(position, 0); index < getChildCount(); ++index) {
    if (!getChild(index).hasTag(tag)) continue;
    position = index;
    return &getChild(index);
  }
  return nullptr;
}

ElementList ElementBase::getRadioGroup() {
  if (!parent_) return {};
  const int32_t count = parent_->getChildCount();
  const auto isRadioButton = [&](int32_t index) {
    return index >= 0 && index < count && parent_->getChild(index).hasTag(ElementTag::kRadioButton);
  };

  ElementList group;
  int32_t index = parent_->indexOfChild(*this);
  if (index < 0) {
    group.emplace_back(this);
    index = count - 1;
  }
  while (isRadioButton(index + 1)) ++index;
  for (; isRadioButton(index); --index) group.emplace_back(&parent_->getChild(index));
  return group;
}

}  // namespace Wexel

/*
 * Covers an element's birth, its end and the notices about it to the host. However the end begins,
 * by `invalidate`, the last `release` or a failed construction, it goes through `tearDown`, which
 * ends children, stored elements and the widget's connection before it clears what could refer
 * back. The widget itself is destroyed only in the destructor.
 */
#include "ui/core/element/ElementBase.h"

#include "ui/core/element/ElementRegistry.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/events/WlEventTarget.h"

namespace Wexel {

ElementBase::ElementBase(const String& className, const String& typeWord, const String& name,
                         CreationFlags creationFlags, ElementBase* parent,
                         const char* defaultEventName, WidgetCreator creator)
    : LiveObject(className),
      typeWord_(typeWord),
      name_(name),
      creationFlags_(creationFlags),
      defaultEventName_(defaultEventName),
      parent_(parent),
      parentClass_(parent ? parent->getClassName() : String()) {
  if (creator) ElementRegistry::setWidgetCreator(className, {}, creator);
  registerName();
  addComponent(*makeRef<WlEventTarget>(PropertyID::kParent));
  traceLifecycle("Created");
}

ElementBase::~ElementBase() {
  // Only an element whose subclass failed to construct it is still alive here.
  if (alive_) tearDown("Error detaching widget: ");
  destroyWidget();
  traceLifecycle("Destroyed");
}

void* ElementBase::getAs(int32_t tag) {
  switch (tag) {
    case ElementTag::kElement: return this;
    case ElementTag::kContainer: return isContainer() ? this : nullptr;
    case ElementTag::kWidget: return getWidget();
    case ElementTag::kNativeHandle: return getWidget() ? widget_->getNativeHandle() : nullptr;
    // The cast matters: with two bases the interface may lie at another address than the element,
    // and a void pointer cannot be adjusted later.
    case ElementTag::kHostInterface: return static_cast<UIElementInterface*>(this);
    default: return LiveObject::getAs(tag);
  }
}

void ElementBase::invalidate() {
  if (!isAlive()) return;
  // Ending children and the widget may drop the last other reference before LiveObject has
  // finished.
  const Ref self = this;
  tearDown("Error detaching widget during invalidate: ");
  LiveObject::invalidate();
}

void ElementBase::tearDown(const char* failureText) {
  // Cleared first, so that a nested `invalidate` returns at once instead of starting a second
  // teardown.
  alive_ = false;
  while (hasChildren()) removeChild(*children_.back().element);
  if (parent_) parent_->forgetChild(*this);
  invalidateStoredElements();

  Error failure;
  // An exception from the widget must not skip the clearing below, so it is caught and only
  // traced.
  const Code code = catchErrors(&failure, [&] {
    detachWidget();
    return kOk;
  });
  if (code != kOk) traceError(failureText + failure.getFullText());

  // Whatever may lead back to this element goes now, or it would never be released.
  parent_ = nullptr;
  namedChildren_ = nullptr;
  properties_.dropValues();
  creationProperties_.clear();
}

void ElementBase::invalidateStoredElements() {
  // Collected with references first, because invalidating an element may change `properties_`
  // during the loop or free a later one.
  ElementList elements;
  for (const auto& [id, entry] : properties_) {
    if (ElementBase* element = toElement(entry.value)) elements.emplace_back(element);
  }
  for (const Ref<ElementBase>& element : elements) element->invalidate();
}

void ElementBase::release() {
  // At a count of 1 this is the last reference, so the element ends while it is still whole. The
  // flag keeps this to one time: if the notifier holds on to the element, its later release sends
  // no second notice.
  if (getRefCount() == 1 && !std::exchange(isReleased_, true)) {
    invalidate();
    notifyHost(kElementDestroyed);
  }
  LiveObject::release();
}

void ElementBase::notifyHost(int32_t messageID) {
  // A notifier for this parent class goes before one for any parent. The stored class name is used
  // because `tearDown` has already cleared `parent_` when the last notice is sent.
  Ref notifier = ElementRegistry::findTypeNotifier(parentClass_, typeWord_);
  if (!notifier) {
    notifier = ElementRegistry::findTypeNotifier(ElementRegistry::kAnyParent, typeWord_);
  }
  if (!notifier) return;
  KtCore::DataMessage message(messageID, this);
  notifier->notify(message);
}

void ElementBase::typeChanged(const String&) {}

}  // namespace Wexel

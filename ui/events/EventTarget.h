#pragma once

#include <map>
#include <vector>

#include "ui/events/EventListenerList.h"

namespace KtObjects {

class EventObject;

// Gives one live object addEventListener, removeEventListener and dispatchEvent, and keeps its
// listeners until the object is invalidated.
class EventTarget : public KtCore::LiveComponent, public KtCore::Listener {
 public:
  // Events travel along the property `parentPropertyID`; with 0, along `getParentTarget`.
  explicit EventTarget(int32_t parentPropertyID);

  // Both answer whether they changed anything. A function is added under its own engine's name.
  bool addEventListener(const KtCore::String& type, const KtCore::Variant& handler, bool capture,
                        const KtCore::String& engineName);
  bool removeEventListener(const KtCore::String& type, const KtCore::Variant& handler, bool capture,
                           const KtCore::String& engineName);

  // Takes the event through its phases. Its target is this component's owner.
  void propagate(EventObject& event);

  KtCore::MemberKind getType(KtCore::LiveObject& owner, int32_t id) override;
  KtCore::Code call(KtCore::LiveObject& owner, int32_t id, const KtCore::Array& args,
                    KtCore::Variant& result, KtCore::Error* errors) override;
  bool notify(KtCore::Message& message) override;

 protected:
  // The base knows no parent.
  virtual KtCore::Code getParentTarget(KtCore::LiveObject& owner, KtCore::Variant& result);

 private:
  class Path;

  KtCore::Ref<KtCore::LiveObject> findParent(KtCore::LiveObject& object);

  std::map<KtCore::String, EventListenerList> lists_;  // by event type; never erased
  int32_t parentPropertyID_;
};

// Null when the object has none.
EventTarget* findEventTarget(KtCore::LiveObject& object);

// What `target.dispatchEvent(event)` does: kCannotExecute when the target has no EventTarget; after
// a dispatch, `result` says whether the event's default action is to run.
KtCore::Code dispatchEvent(KtCore::LiveObject& target, EventObject& event, KtCore::Variant& result);

}  // namespace KtObjects

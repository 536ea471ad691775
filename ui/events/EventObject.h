#pragma once

#include "platform/ktcore/LiveObject.h"

namespace KtObjects {

class EventTarget;

enum class EventPhase { kNone = 0, kCapturing = 1, kAtTarget = 2, kBubbling = 3 };

struct EventFlags {
  bool captures = true;
  bool bubbles = false;
  bool cancelable = false;
};

// An event of the W3C model as scripts see it. Stopping it and preventing its default are for good,
// also when it is initialised or dispatched again.
class EventObject : public KtCore::LiveObject {
 public:
  static constexpr int32_t kInterfaceID = ' evu';

  explicit EventObject(KtCore::String className, KtCore::String type = "event",
                       EventFlags flags = {});

  // Runs the listeners on the way down to `target`, at it and back up. kCannotExecute when the
  // object has no EventTarget. A listener may dispatch the same event again.
  KtCore::Code dispatch(KtCore::LiveObject& target);

  // Takes the class of this class object away from scripts, with the instances that they hold.
  void unregisterClass();

  const KtCore::String& getEventType() const { return type_; }
  void setType(KtCore::String type) { type_ = std::move(type); }
  const EventFlags& getFlags() const { return flags_; }
  EventPhase getPhase() const { return position_.phase; }
  KtCore::LiveObject* getTarget() const { return position_.target.get(); }
  bool isStopped() const { return stopped_; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;

  // (type, [bubbles, [cancelable]])
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;

 protected:
  static constexpr int32_t kEventPhaseID = 5;

  static const KtCore::LivePropertyManager& members();

 private:
  friend class EventTarget;

  // Where a running dispatch stands.
  struct Position {
    KtCore::Ref<LiveObject> target = {};
    KtCore::Ref<LiveObject> currentTarget = {};
    EventPhase phase = EventPhase::kNone;
  };

  KtCore::Variant getTimeStamp() const;

  KtCore::String type_;
  EventFlags flags_;
  double timeStamp_;
  Position position_;
  bool stopped_ = false;
  bool defaultPrevented_ = false;
};

}  // namespace KtObjects

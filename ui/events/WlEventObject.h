#pragma once

#include <span>

#include "ui/core/Types.h"
#include "ui/events/EventObject.h"

namespace Wexel {

using KtObjects::EventFlags;

// The flags of the events that the toolkit itself sends.
inline constexpr EventFlags kBubblingAndCancelable = {.bubbles = true, .cancelable = true};

// The script class "Event", and the base of the toolkit's other events.
class WlEventObject : public KtObjects::EventObject {
 public:
  explicit WlEventObject(String className = "Event", String type = "event", EventFlags flags = {});

  // Makes this object the class object of its class, which shows scripts the constants only.
  void registerClass();

  // For the trace log.
  virtual String getDescription() const;

  Code clone(Ref<LiveObject>& result, bool copy) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 protected:
  // The methods that call the object's own `initialize`, unless it is being dispatched.
  enum : int32_t {
    kInitEvent = 100,
    kInitUIEvent = 101,
    kInitMouseEvent = 102,
    kInitKeyboardEvent = 104,
  };

  // The members of a base class, followed by a subclass's own.
  class Members : public KtCore::LivePropertyManager {
   public:
    Members(const LivePropertyManager& inherited, std::span<const KtCore::LivePropertyInfo> own);
  };

  static const Members& members();
};

}  // namespace Wexel

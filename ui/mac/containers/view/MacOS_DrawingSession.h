#pragma once

#include <optional>

#include "platform/carbon/Events.h"
#include "platform/carbon/Regions.h"
#include "ui/mac/containers/support/EventContext.h"

namespace Wexel {

class CarbonUIEvent;
class MacOS_HIViewWidget;

// What everybody who draws into one widget at the same time shares: the port, and one context.
// Without compositing it also clips the port to the part of the control that shows.
class MacOS_DrawingSession {
 public:
  class Holder;

  // Pairs `beginCGContext` with `endCGContext`.
  class Context {
   public:
    explicit Context(MacOS_DrawingSession& session)
        : session_(session), context_(session.beginCGContext()) {}
    ~Context() { session_.endCGContext(); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    CGContextRef get() const { return context_; }

   private:
    MacOS_DrawingSession& session_;
    CGContextRef context_;
  };

  // Use a Holder.
  MacOS_DrawingSession(MacOS_HIViewWidget& widget, const CarbonUIEvent* event);
  ~MacOS_DrawingSession();
  MacOS_DrawingSession(const MacOS_DrawingSession&) = delete;
  MacOS_DrawingSession& operator=(const MacOS_DrawingSession&) = delete;

  CGrafPtr getPort() const { return port_; }

  // The one being drawn: that of the event, or else the widget's.
  ControlRef getControl() const { return control_; }

  // Null when the session began without an event.
  EventRef getEvent() const { return event_; }
  EventHandlerCallRef getCallRef() const { return call_; }

  // Whether the open context is in the port's coordinates, and not in the control's.
  bool isPortContext() const { return context_ && context_->isPortContext(); }

  // False when nothing of the control shows.
  bool isVisible() const { return visible_; }

  // They nest; the outermost pair saves and restores the context's state.
  CGContextRef beginCGContext();
  void endCGContext();

 private:
  void clipToVisibleRegion();
  HIViewRef findClipContainer() const;

  MacOS_HIViewWidget& widget_;
  EventRef event_;
  EventHandlerCallRef call_;
  CGrafPtr port_;
  ControlRef control_;
  bool visible_ = true;
  OwnedRegion savedClip_;
  int32_t contextDepth_ = 0;
  std::optional<MacOS_EventContext> context_;
};

// Begins the widget's session for a scope, or joins the one under way, whose event then counts.
class MacOS_DrawingSession::Holder {
 public:
  explicit Holder(MacOS_HIViewWidget& widget, const CarbonUIEvent* event = nullptr);

  MacOS_DrawingSession& operator*() const { return *session_; }
  MacOS_DrawingSession* operator->() const { return session_; }

 private:
  std::optional<MacOS_DrawingSession> own_;
  MacOS_DrawingSession* session_;
};

}  // namespace Wexel

#pragma once

#include <optional>

#include "ui/events/EventTarget.h"

namespace Wexel {

// The event target of every element.
class WlEventTarget final : public KtObjects::EventTarget {
 public:
  using EventTarget::EventTarget;

  // The event that goes with an element's callback property, "change" for "onChange", if any.
  static std::optional<KtCore::String> mapLegacyCallback(const KtCore::String& callback);
};

}  // namespace Wexel

/*
 * Translates the name of an element's callback property into an event type by searching a small
 * fixed table.
 */
#include "ui/events/WlEventTarget.h"

namespace Wexel {
namespace {

struct LegacyCallback {
  std::u16string_view name;
  const char* eventType;
};

// "onClick" is absent: "click" listeners get their event from the mouse.
constexpr LegacyCallback kLegacyCallbacks[] = {
    {u"onChange", "change"},     {u"onChanging", "changing"}, {u"onClose", "close"},
    {u"onEnterKey", "enterkey"}, {u"onMove", "move"},         {u"onMoving", "moving"},
    {u"onResize", "resize"},     {u"onResizing", "resizing"}, {u"onShow", "show"},
    {u"onActivate", "focus"},    {u"onDeactivate", "blur"},
};

}  // namespace

std::optional<KtCore::String> WlEventTarget::mapLegacyCallback(const KtCore::String& callback) {
  for (const auto& [name, eventType] : kLegacyCallbacks) {
    // The match is exact and case-sensitive: "onActivate" gives "focus", while "onactivate" or an
    // empty name runs through the table and gives nullopt.
    if (callback.view() == name) return eventType;
  }
  return std::nullopt;
}

}  // namespace Wexel

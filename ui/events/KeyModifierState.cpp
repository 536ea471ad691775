#include "ui/events/KeyModifierState.h"

namespace Wexel {

KtCore::String KeyModifierState::toString() const {
  KtCore::String text = "Mods:";
  if (hasAny(KeyModifier::kCommand)) text += "cmd ";
  if (hasAny(KeyModifier::kShift)) text += "shift ";
  if (hasAny(KeyModifier::kControl)) text += "ctrl ";
  if (hasAny(KeyModifier::kOption)) text += "opt ";
  return text;
}

KtCore::String KeyModeState::toString() const {
  KtCore::String text = "Mode:";
  if (hasAny(KeyMode::kCapitalLock)) text += "capsLock ";
  if (hasAny(KeyMode::kNumLock)) text += "numLock ";
  return text;
}

}  // namespace Wexel

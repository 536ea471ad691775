/*
 * Shows alerts, confirmations and prompts through the platform's boxes while an object is
 * registered as the dialog backend. Each call tests for a display first and otherwise passes its
 * arguments unchanged to the terminal backend.
 */
#include "ui/mac/root/StandardDialogs.h"

#include "platform/carbon/Alerts.h"

namespace Wexel {

using KtCore::Dialogs;

// A back end of the host's own has precedence.
StandardDialogs::StandardDialogs() {
  // setBackend hands back the backend it replaces, so a non-null result is put straight back and
  // this object stays unregistered.
  if (Backend* hosts = Dialogs::setBackend(this)) Dialogs::setBackend(hosts);
}

StandardDialogs::~StandardDialogs() {
  // Clearing is how the current backend is found out; one that isn't this object is reinstated.
  if (Backend* current = Dialogs::setBackend(nullptr); current != this)
    Dialogs::setBackend(current);
}

void StandardDialogs::alert(const String& title, const String& text, bool isError) {
  if (!IsDisplayAvailable()) return Dialogs::terminal().alert(title, text, isError);
  StandardAlert(isError ? kAlertStopAlert : kAlertNoteAlert, title.view(), text.view());
}

bool StandardDialogs::confirm(const String& title, const String& text, bool yesIsDefault) {
  if (!IsDisplayAvailable()) return Dialogs::terminal().confirm(title, text, yesIsDefault);
  return StandardQuestion(title.view(), text.view(), yesIsDefault);
}

std::optional<KtCore::String> StandardDialogs::prompt(const String& title, const String& text,
                                                      const String& value) {
  if (!IsDisplayAvailable()) return Dialogs::terminal().prompt(title, text, value);
  return StandardPrompt(title.view(), text.view(), value.view());
}

}  // namespace Wexel

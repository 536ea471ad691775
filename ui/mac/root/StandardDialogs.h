#pragma once

#include "platform/ktcore/Dialogs.h"

namespace Wexel {

// While one lives, alert, confirm and prompt are the platform's boxes. Without a display nobody
// could answer those, so there they stay what they were: questions on the terminal.
class StandardDialogs final : private KtCore::Dialogs::Backend {
 public:
  StandardDialogs();
  ~StandardDialogs() override;
  StandardDialogs(const StandardDialogs&) = delete;
  StandardDialogs& operator=(const StandardDialogs&) = delete;

 private:
  using String = KtCore::String;

  void alert(const String& title, const String& text, bool isError) override;
  bool confirm(const String& title, const String& text, bool yesIsDefault) override;
  std::optional<String> prompt(const String& title, const String& text,
                               const String& value) override;
};

}  // namespace Wexel

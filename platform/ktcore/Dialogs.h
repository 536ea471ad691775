#pragma once

#include <optional>

#include "platform/ktcore/String.h"

namespace KtCore {

// The three standard dialogs, all modal. They use the terminal until a back end is installed.
class Dialogs {
 public:
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual void alert(const String& title, const String& text, bool isError) = 0;
    virtual bool confirm(const String& title, const String& text, bool yesIsDefault) = 0;
    virtual std::optional<String> prompt(const String& title, const String& text,
                                         const String& value) = 0;
  };

  // Told when the application becomes modal, and when that ends.
  using ModalityCallback = void (*)(bool modal);

  static void alert(const String& title, const String& text, bool isError);
  static bool confirm(const String& title, const String& text, bool yesIsDefault);

  // Empty when the user cancels.
  static std::optional<String> prompt(const String& title, const String& text, const String& value);

  // For a back end that cannot always show a box.
  static Backend& terminal();

  // Both answer the previous one. The back end is not owned; null goes back to the terminal.
  static Backend* setBackend(Backend* backend);
  static ModalityCallback setAppModalityCallback(ModalityCallback callback);
};

// Tells the modality callback, if there is one, that the application is modal for a scope.
class DialogModality {
 public:
  DialogModality();
  ~DialogModality();
  DialogModality(const DialogModality&) = delete;
  DialogModality& operator=(const DialogModality&) = delete;

 private:
  Dialogs::ModalityCallback callback_;
};

}  // namespace KtCore

#include "platform/ktcore/Dialogs.h"

#include <cstdio>
#include <utility>

#include "platform/ktcore/Console.h"

namespace KtCore {
namespace {

// Asks on the standard error and reads the standard input; its end cancels.
class TerminalDialogs final : public Dialogs::Backend {
 public:
  void alert(const String& title, const String& text, bool) override {
    Console::writeError(String::print("%ls: %ls\n", title, text));
  }

  bool confirm(const String& title, const String& text, bool yesIsDefault) override {
    const std::optional<String> answer = prompt(title, text, yesIsDefault ? "yes" : "no");
    return answer && answer->strip().toLower().startsWith("y");
  }

  std::optional<String> prompt(const String& title, const String& text,
                               const String& value) override {
    Console::writeError(String::print("%ls: %ls [%ls] ", title, text, value));
    std::string line;
    int next = 0;
    while ((next = std::getchar()) != EOF && next != '\n') line += static_cast<char>(next);
    if (!line.empty()) return line;
    if (next == '\n') return value;
    Console::writeError("\n");
    return std::nullopt;
  }
};

Dialogs::Backend* installedBackend = nullptr;
Dialogs::ModalityCallback modalityCallback = nullptr;

Dialogs::Backend& backend() { return installedBackend ? *installedBackend : Dialogs::terminal(); }

}  // namespace

Dialogs::Backend& Dialogs::terminal() {
  static TerminalDialogs dialogs;
  return dialogs;
}

void Dialogs::alert(const String& title, const String& text, bool isError) {
  const DialogModality modality;
  backend().alert(title, text, isError);
}

bool Dialogs::confirm(const String& title, const String& text, bool yesIsDefault) {
  const DialogModality modality;
  return backend().confirm(title, text, yesIsDefault);
}

std::optional<String> Dialogs::prompt(const String& title, const String& text,
                                      const String& value) {
  const DialogModality modality;
  return backend().prompt(title, text, value);
}

Dialogs::Backend* Dialogs::setBackend(Backend* backend) {
  return std::exchange(installedBackend, backend);
}

Dialogs::ModalityCallback Dialogs::setAppModalityCallback(ModalityCallback callback) {
  return std::exchange(modalityCallback, callback);
}

DialogModality::DialogModality() : callback_(modalityCallback) {
  if (callback_) callback_(true);
}

DialogModality::~DialogModality() {
  if (callback_) callback_(false);
}

}  // namespace KtCore

// The standard modal boxes. Their texts are shown as they are, never as markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether anybody could see and answer a box.
bool IsDisplayAvailable();

enum AlertType { kAlertStopAlert, kAlertNoteAlert };
void StandardAlert(AlertType type, std::u16string_view title, std::u16string_view text);

// Answers whether the user said yes.
bool StandardQuestion(std::u16string_view title, std::u16string_view text, bool yesIsDefault);

// Empty when the user cancels.
std::optional<std::u16string> StandardPrompt(std::u16string_view title, std::u16string_view text,
                                             std::u16string_view value);

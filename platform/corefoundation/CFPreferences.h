#pragma once

// The user's settings for the current application: lines of "key = value" in the file
// $XDG_CONFIG_HOME/PROGRAM/preferences, which is only ever read. Use them from one thread.

#include <optional>
#include <string_view>

#include "platform/corefoundation/CFBase.h"

// Reads the file again. Until the first call there are no settings.
void CFPreferencesAppSynchronize();

// Empty when the key is missing or its value is no integer.
std::optional<CFIndex> CFPreferencesGetAppIntegerValue(std::string_view key);

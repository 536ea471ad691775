#pragma once

#include "ui/core/widget/UIWidget.h"

// Which element classes exist, under which type words scripts may add them to which parents, and
// who makes their widgets. It holds the prototypes and notifiers until `clear`.
namespace Wexel::ElementRegistry {

// In place of a parent's class name.
inline constexpr const char* kAnyParent = "*";
inline constexpr const char* kTopLevel = "";

// Also makes the prototype the script class of its class name.
void registerClass(ElementBase& prototype);

// Throws kUndefined for an unknown class, and kTypeAlreadyRegistered.
void registerTypeWord(const String& typeWord, const String& className,
                      LiveObject* notifier = nullptr, const String& parentClass = kAnyParent);

// Throws kUndefined when it is not registered.
void unregisterTypeWord(const String& typeWord, const String& parentClass = kAnyParent);

// Null when there is none. A key is a class name, or parent class and type word around a colon.
ElementBase* findPrototype(const String& key);
ElementBase* findPrototype(const String& parentClass, const String& typeWord);
LiveObject* findTypeNotifier(const String& parentClass, const String& typeWord);

// The empty theme serves when a window's theme has no creator. Answers the one it replaces.
WidgetCreator setWidgetCreator(const String& className, const String& theme, WidgetCreator creator);
WidgetCreator getWidgetCreator(const String& className, const String& theme);

// Ends every prototype, removes its script class and forgets everything.
void clear();

}  // namespace Wexel::ElementRegistry

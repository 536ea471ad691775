// An element in words: for the trace log, and as source text.

#include "ui/core/WexelBase.h"
#include "ui/core/element/ElementBase.h"
#include "ui/events/WlEventObject.h"

namespace Wexel {
namespace {

constexpr const char* kSecretMask = "********";

uintptr_t addressOf(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

bool isTracing(int32_t mask) { return WexelBase::get() && WexelBase::get()->isTracing(mask); }

// Describing a value can run a script, which may have ended the toolkit by now.
void trace(int32_t mask, const String& line) {
  if (WexelBase* toolkit = WexelBase::get())
    ignoreCode(toolkit->trace(mask, line),
               "a line that the log cannot take is lost to the log alone");
}

String abbreviate(const String& text) {
  constexpr int32_t kLongest = 100;
  constexpr int32_t kHead = 30;
  constexpr int32_t kTail = 60;
  if (text.length() <= kLongest) return text;
  return text.substr(0, kHead) + " ... " + text.substr(text.length() - kTail);
}

}  // namespace

String ElementBase::describe() {
  String text = String::print("%ls:%lX", getClassName(), addressOf(this));
  if (!name_.empty()) text += String::print(" '%ls'", name_);
  if (UIWidget* widget = getWidget()) {
    text += String::print(" W:%lX->%lX", addressOf(widget), addressOf(widget->getNativeHandle()));
  }
  return "[" + text + "]";
}

String ElementBase::toSource() {
  String text = getClassName() + " {";
  appendPropertiesSource(text);
  return text + "}";
}

void ElementBase::appendPropertiesSource(String& text) {
  const char* separator = "";
  for (const int32_t id : getPropertyIDs()) {
    const Variant value = isPropertyDefined(id) ? getProperty(id) : Variant();
    if (!value.isDefined()) continue;
    text += String::print("%s%ls:%ls", separator, describeMember(id), value.getString());
    separator = ",";
  }
}

void ElementBase::traceLifecycle(const char* text) {
  if (!isTracing(TraceMask::kLifeCycle)) return;
  trace(TraceMask::kLifeCycle, String::print("%ls %s", describe(), text));
}

void ElementBase::traceError(const String& text, bool isError) {
  const int32_t mask = isError ? TraceMask::kErrors : TraceMask::kWarnings;
  if (!isTracing(mask)) return;
  trace(mask, String::print("%s: %ls %s", isError ? "Error" : "Warning", describe(), text));
}

void ElementBase::traceFrameworkEvent(const String& name) {
  if (!isTracing(TraceMask::kFrameworkEvents)) return;
  trace(TraceMask::kFrameworkEvents, String::print("%ls framework event %s", describe(), name));
}

void ElementBase::traceHandlerCall(const String& callback, const char* note) {
  if (!isTracing(TraceMask::kHandlers)) return;
  trace(TraceMask::kHandlers,
        String::print("%ls %ls event %s", describe(), callback, note ? note : "handler called"));
}

void ElementBase::traceEventObject(WlEventObject& event, const char* note) {
  if (!isTracing(TraceMask::kHandlers)) return;
  const String suffix = note ? String::print(": event %s", note) : String();
  trace(TraceMask::kHandlers,
        String::print("%ls %ls%ls", describe(), event.getDescription(), suffix));
}

void ElementBase::tracePropertyChange(int32_t id, const Variant& value) {
  if (!isTracing(TraceMask::kPropertyChanges)) return;
  const String name = describeMember(id);
  if (name.empty()) return;
  const String text = mayBeSecret(id) ? kSecretMask : abbreviate(value.getString());
  trace(TraceMask::kPropertyChanges,
        String::print("%ls property '%ls' = %ls", describe(), name, text));
}

// An edit text gets its first text before it learns of "noecho"; that is settled with its widget.
bool ElementBase::mayBeSecret(int32_t id) const {
  if (id != PropertyID::kText && id != PropertyID::kTextSelection) return false;
  return getClassName() == "EditText" && (!getWidget() || getCreationProperty("noecho").getBool());
}

}  // namespace Wexel

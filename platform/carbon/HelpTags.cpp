/*
 * Stores and reads the help text of views and windows. Both kinds of owner go through the same two
 * templates, which look the owner up before touching it and keep the text in its helpText.
 */
#include "platform/carbon/HelpTags.h"

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

namespace {

template <class Owner>
OSStatus getHelp(Owner* owner, HMHelpContentRec* content) {
  if (!Target::find<Owner>(owner)) return paramErr;
  *content = {};
  // With no text set, the caller gets kHMNoContent and a null string, and noErr all the same.
  if (owner->helpText) *content = {kHMCFStringContent, createCFString(*owner->helpText)};
  return noErr;
}

template <class Owner>
OSStatus setHelp(Owner* owner, const HMHelpContentRec* content) {
  if (!Target::find<Owner>(owner)) return paramErr;
  // Cleared first, so that null content or any type other than kHMCFStringContent removes the old
  // text.
  owner->helpText.reset();
  if (content && content->contentType == kHMCFStringContent) owner->helpText = toQt(content->text);
  return noErr;
}

}  // namespace

OSStatus HMGetControlHelpContent(ControlRef control, HMHelpContentRec* content) {
  return getHelp(control, content);
}

OSStatus HMSetControlHelpContent(ControlRef control, const HMHelpContentRec* content) {
  return setHelp(control, content);
}

OSStatus HMGetWindowHelpContent(WindowRef window, HMHelpContentRec* content) {
  return getHelp(window, content);
}

OSStatus HMSetWindowHelpContent(WindowRef window, const HMHelpContentRec* content) {
  return setHelp(window, content);
}

/*
 * Hosts the movie player's view and carries calls between the movie and the element's scripts.
 * Construction creates the view and then picks one of two routes for the movie's calls, events or
 * a plain callback, depending on what the suite offers. Both routes meet in handlePlayerCall,
 * which guards the element and stops exceptions, while callScript runs the handler and encodes its
 * result. In the other direction, invoke sends a request to the movie and returns its answer.
 * Sizes that the player reports by event are kept for getPreferredSize.
 */
#include "ui/mac/controls/player/OS_SwivoPlayerWidget.h"

#include <cmath>
#include <limits>

#include "platform/carbon/Objects.h"
#include "ui/elements/player/PlayerCall.h"
#include "ui/events/KeyCodes.h"
#include "ui/events/KeyState.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"
#include "ui/mac/controls/player/SwivoPlayerProtocol.h"

namespace Wexel {
namespace {

using namespace SwivoPlayer;

// Registered by createView in event mode only; with the callback route, neither kind is asked for.
constexpr EventTypeSpec kPlayerEvents[] = {
    {kEventClassPlayer, kEventPlayerCall},
    {kEventClassPlayer, kEventPlayerResize},
};

// Truncated toward zero, and held to what 32 bits without a sign can say.
uint32_t toSide(float length) {
  // Written as a negation so that NaN gives 0 as well, along with zero and negative lengths.
  if (!(length > 0)) return 0;
  // The limit is compared as a double, which holds it exactly; a float would round it up to
  // 4294967296. A length of that size gives the maximum instead of an undefined conversion, and
  // 12.9 gives 12.
  constexpr double kLongest = std::numeric_limits<uint32_t>::max();
  return length >= kLongest ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(length);
}

// What the host's statuses mean when the view cannot be made.
RuntimeError creationError(const RuntimeError& error) {
  Code code = error.getCode();
  const Variant* argument = error.getErrorData();
  // createView throws a failed status as the number attached to a kGeneralError. That number is
  // taken out here; an error with a text keeps its code and is returned as it came.
  if (code == kGeneralError && argument && argument->isNumber()) code = argument->getInteger();
  if (code == kUnsupportedPlayer)
    return RuntimeError(kGeneralError, "unsupported SwivoPlayer type");
  if (code == kAdvancedPlayerActive) return RuntimeError(kPlayerAlreadyActive);
  return error;
}

// A movie may name any member of the element, so only a function that a script gave the element
// is run; the element's own methods are not the movie's to call.
bool hasScriptHandler(ElementBase& element, const String& name) {
  KtCore::Member member;
  if (element.getIDForName(name, member) != kOk || !element.isDynamic(member.id)) return false;
  Variant handler;
  return element.get(member.id, handler, nullptr) == kOk && handler.isFunction();
}

}  // namespace

OS_SwivoPlayerWidget::OS_SwivoPlayerWidget(ElementBase& element)
    : TitledWidget(element, TitleMode::kOwnView) {
  const RYX_SuiteGuard suite(kElementTypeNotSupported, "swivoplayer");
  const bool advancedFeatures = element.getCreationProperty("advancedFeatures").getBool();
  letPlayerHandleTabs_ = element.getCreationProperty("letPlayerHandleTabs").getBool();
  // Found out before the view exists, because createView needs it to register the player's events.
  const bool eventMode = suite.has(&RYX_Suite::setPlayerEventMode);
  try {
    createView(advancedFeatures, eventMode);
  } catch (const RuntimeError& error) {
    throw creationError(error);
  }

  if (eventMode) {
    suite.call(&RYX_Suite::setPlayerEventMode, getControl(), kEventMode, 0);
  } else {
    // The player gets the widget's bare address, and playerCallCallback casts it back. The widget
    // must therefore stay at that address for as long as the view can call.
    suite.call(&RYX_Suite::setPlayerCallback, getControl(), playerCallCallback, this);
  }
  title().attach(*this, 0);
}

void OS_SwivoPlayerWidget::createView(bool advancedFeatures, bool eventMode) {
  const OwnedEvent initialize = CreateEvent(kEventClassHIObject, kEventHIObjectInitialize);
  // HIObjectCreate passes this event to the new view's own initialization, so the features have to
  // be in it beforehand.
  checkOSStatus(SetEventParameter(initialize.get(), kFeaturesParameter, typeUInt32,
                                  advancedFeatures ? kAdvancedFeatures : 0));
  HIViewRef view = nullptr;
  // Any status but noErr is thrown with its number, for creationError to translate. A null view
  // despite noErr is an error as well.
  if (const OSStatus status = HIObjectCreate(kViewClassID, initialize.get(), &view)) {
    throw RuntimeError(kGeneralError, status);
  }
  if (!view) throw RuntimeError(kGeneralError, "unknown error from SwivoPlayer");

  attachControl(view, true);
  installActionProc();
  if (eventMode) addEventTypes(kPlayerEvents);
  createGState(*this);
}

WidgetInterface* OS_SwivoPlayerWidget::getInterface(WidgetInterfaceId id) {
  if (id == UIWidgetSwivoPlayerInterface::kID)
    return static_cast<UIWidgetSwivoPlayerInterface*>(this);
  return TitledWidget::getInterface(id);
}

Size OS_SwivoPlayerWidget::getPreferredSize() {
  // Both sides are 0 until the player reports a size. If either is 0, the base class's preferred
  // size is used instead.
  if (preferredWidth_ == 0 || preferredHeight_ == 0) {
    return getSizeWithTitle(MacOS_HIViewWidget::getPreferredSize());
  }
  title().setControlSize(preferredWidth_, preferredHeight_);
  return title().getPreferredSize();
}

void OS_SwivoPlayerWidget::load(const String& path) {
  const RYX_SuiteGuard suite;
  const CFStringHolder text(path);
  suite.call(&RYX_Suite::loadMovie, getControl(), text.get(), kLoadNow);
}

String OS_SwivoPlayerWidget::invoke(const String& request) {
  ElementBase& element = getElement();
  element.traceHandlerCall(String::print("invokeSwivoFunction: request parameters '%ls'", request),
                           "");

  const RYX_SuiteGuard suite;
  const CFStringHolder text(request);
  CFStringHolder answer;
  // The status is only kept here. It is checked after the trace below, so a failed call leaves its
  // trace before the error is thrown.
  const OSStatus status =
      suite.require(&RYX_Suite::invokePlayer)(getControl(), text.get(), answer.ref());
  const String response = answer.toString();

  element.traceHandlerCall(response.empty()
                               ? String("invokeSwivoFunction: no result returned")
                               : String::print("invokeSwivoFunction: result '%ls'", response),
                           "");
  RYX_SuiteGuard::checkStatus(status);
  return response;
}

CFStringRef OS_SwivoPlayerWidget::handlePlayerCall(CFStringRef request) {
  ElementBase& element = getElement();
  // The script may drop the last other reference to the element, so this one holds it until the
  // call is over. An element that is no longer alive gets no reference, and the movie no answer.
  const Ref<ElementBase> held(element.isAlive() ? &element : nullptr);
  if (!held) return nullptr;
  // The caller is the player's native code, which an exception must not reach. An Error is traced
  // at the element, and the movie gets null.
  try {
    const String answer = callScript(MacOS_stringFromCFString(request));
    // The string has to outlive its holder, which would otherwise release it on return.
    return answer.empty() ? nullptr : MacOS_createCFString(answer).release();
  } catch (const Error& error) {
    element.traceError("handling event: " + error.getFullText());
    return nullptr;
  }
}

// An empty string means "no answer", and handlePlayerCall turns it into null. It covers a request
// without a name, a name without a script function, a handler that did not return kOk and an
// undefined result.
String OS_SwivoPlayerWidget::callScript(const String& request) {
  ElementBase& element = getElement();
  PlayerCall call(request, true);
  element.traceHandlerCall(
      String::print("Swivo Farlink.call: request parameters '%ls'", call.toXML()), "");
  const String name = call.getFunctionName();
  const Array arguments = call.getArguments();
  if (name.empty() || !hasScriptHandler(element, name)) return {};

  Variant result;
  if (callHandler(name, arguments, result, nullptr) != kOk) return {};
  if (!result.isDefined()) {
    element.traceHandlerCall("Swivo Farlink.call: no result returned", "");
    return {};
  }
  // The result goes back in the player's own XML form, not as bare text.
  const String answer = PlayerCall(result).toXML();
  element.traceHandlerCall(String::print("Swivo Farlink.call: result '%ls'", answer), "");
  return answer;
}

CFStringRef OS_SwivoPlayerWidget::playerCallCallback(HIViewRef, CFStringRef request, void* widget) {
  return static_cast<OS_SwivoPlayerWidget*>(widget)->handlePlayerCall(request);
}

bool OS_SwivoPlayerWidget::handleEvent(UIEvent& event, OSStatus& status) {
  auto& carbonEvent = CarbonUIEvent::from(event);
  if (carbonEvent.getClass() != kEventClassPlayer) return TitledWidget::handleEvent(event, status);
  // True is returned for noErr alone. A resize thus gives false although its size has been stored,
  // since handlePlayerEvent reports it as unhandled.
  status = handleEventFor(getElement(), [&] { return handlePlayerEvent(carbonEvent); });
  return status == noErr;
}

OSStatus OS_SwivoPlayerWidget::handlePlayerEvent(CarbonUIEvent& event) {
  EventRef platformEvent = event.getEventRef();
  if (event.getKind() == kEventPlayerCall) {
    const auto request =
        MacOS_getEventParameter<CFStringRef>(platformEvent, kRequestParameter, typeCFStringRef);
    // The answer goes back inside the same event. It is set even when it is null, and the status
    // of setting it becomes the event's result.
    const CFStringRef answer = handlePlayerCall(request);
    return SetEventParameter(platformEvent, kAnswerParameter, typeCFStringRef, answer);
  }
  if (event.getKind() == kEventPlayerResize) {
    const auto size = MacOS_getEventParameter<HISize>(platformEvent, kSizeParameter, typeHISize);
    // A reported 640.7 by 480.2 is kept as 640 by 480.
    preferredWidth_ = toSide(size.width);
    preferredHeight_ = toSide(size.height);
  }
  return eventNotHandledErr;
}

bool OS_SwivoPlayerWidget::handleNavigationKey(UIEvent& event, const KeyState& key) {
  // Tab alone and Shift+Tab move the focus; with any other modifier the key is not offered to the
  // player here.
  const bool isTab = key.getKeyCode() == KeyCode::kTab && (key.noModifiers() || key.isShiftOnly());
  OSStatus status = eventNotHandledErr;
  // The player sees the key first. Only if it reports noErr does the focus stay; if not, the usual
  // navigation below takes over, so Tab can still leave a player that has no use for it.
  if (isTab && letPlayerHandleTabs_ && callNextHandler(event, status) && status == noErr) {
    return true;
  }
  return TitledWidget::handleNavigationKey(event, key);
}

}  // namespace Wexel

/*
 * Implements a Carbon view class that plays the part of a movie player, and puts its functions
 * into a widget library's suite. Carbon's construct event makes a Player for the view and enters
 * it in a shared table, where the other functions look it up until the destruct event removes it.
 * A script's request goes through the suite to the one movie function that all views share. Calls
 * the other way go out through callScript, as a Carbon event or through a callback, depending on
 * how the view was set up.
 */
#include "SwivoPlayerView.h"

#include <map>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Objects.h"
#include "platform/carbon/StandardControls.h"
#include "platform/carbon/Views.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/controls/player/SwivoPlayerProtocol.h"

namespace SwivoPlayerView {
namespace {

using namespace Wexel::SwivoPlayer;

constexpr EventTypeSpec kViewEvents[] = {
    {kEventClassHIObject, kEventHIObjectConstruct},
    {kEventClassHIObject, kEventHIObjectInitialize},
    {kEventClassHIObject, kEventHIObjectDestruct},
    {kEventClassControl, kEventControlInitialize},
    {kEventClassControl, kEventControlBoundsChanged},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
};

// A virtual key code names the key and not the character, so Tab and Shift-Tab share it.
constexpr uint32_t kTabKey = 48;

// What one view keeps, from its construct event to its destruct event.
struct Player {
  HIViewRef view = nullptr;
  // Null until the control is initialized.
  ControlRef label = nullptr;
  String path;
  // Marks the player that was counted in advancedCount, so that its destruct event knows to lower
  // the count.
  bool isAdvanced = false;
  // Once set, callScript sends events and ignores the callback.
  bool sendsEvents = false;
  Wexel::RYX_PlayerCallback callback = nullptr;
  void* context = nullptr;
};

struct Players {
  std::map<HIViewRef, Player*> byView;
  Movie movie;
  int32_t advancedCount = 0;
  bool isRegistered = false;
};

Players& players() {
  static Players all;
  return all;
}

// Answers null for a view that is not in the table, which the suite's functions turn into
// paramErr.
Player* find(HIViewRef view) {
  const auto found = players().byView.find(view);
  return found == players().byView.end() ? nullptr : found->second;
}

void showPath(Player& player) {
  // A path may be set before there is a label; it is kept, and initializeControl shows it later.
  if (!player.label) return;
  const Wexel::CFStringHolder text(player.path);
  // SetControlData copies from an address, so the reference itself needs a variable to point at.
  const CFStringRef shown = text.get();
  SetControlData(player.label, kControlEntireControl, kControlStaticTextCFStringTag, sizeof shown,
                 &shown);
}

void fitLabel(Player& player) {
  HIRect bounds;
  // A subview's frame is in its parent's own coordinates, which is what the bounds give.
  if (player.label && HIViewGetBounds(player.view, &bounds) == noErr) {
    HIViewSetFrame(player.label, &bounds);
  }
}

// The label that shows the path fills the view.
OSStatus initializeControl(EventRef event, Player& player) {
  // Subviews have to be allowed before the label is added.
  if (OSStatus status = HIViewChangeFeatures(player.view, kHIViewFeatureAllowsSubviews, 0))
    return status;
  if (OSStatus status = CreateStaticTextControl(nullptr, nullptr, &player.label)) return status;
  HIViewAddSubview(player.view, player.label);
  HIViewSetVisible(player.label, true);
  fitLabel(player);
  showPath(player);
  return SetEventParameter(event, kEventParamControlFeatures, typeUInt32,
                           uint32_t{kHIViewFeatureAllowsSubviews});
}

// Lets one advanced player exist at a time. A second is refused before isAdvanced is set, so its
// destruct event would leave the count at 1. Without the features parameter the value stays 0 and
// the player is a plain one.
OSStatus initializeObject(EventRef event, Player& player) {
  uint32_t features = 0;
  GetEventParameter(event, kFeaturesParameter, typeUInt32, features);
  if (features == kAdvancedFeatures) {
    if (players().advancedCount > 0) return kAdvancedPlayerActive;
    player.isAdvanced = true;
    ++players().advancedCount;
  }
  return noErr;
}

// Tab and Shift-Tab stay inside, as a movie with controls of its own would keep them. The toolkit
// offers them only to a player that a script let have them.
OSStatus takeTab(EventRef event) {
  EventRef key = nullptr;
  uint32_t code = 0;
  uint32_t modifiers = 0;
  // The text input event wraps the keyboard event that caused it, and the key code and modifiers
  // are read from that inner one.
  GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, key);
  if (!key || GetEventParameter(key, kEventParamKeyCode, typeUInt32, code) != noErr)
    return eventNotHandledErr;
  GetEventParameter(key, kEventParamKeyModifiers, typeUInt32, modifiers);
  // Shift is masked out, so Tab and Shift-Tab both leave 0 and are taken. Another modifier, such
  // as Command, leaves a bit set and the key is passed on.
  return code == kTabKey && (modifiers & ~uint32_t{shiftKey}) == 0 ? noErr : eventNotHandledErr;
}

OSStatus handleViewEvent(EventHandlerCallRef, EventRef event, void* userData) {
  // Holds the view's Player for every event but construct, which comes before there is one.
  auto* player = static_cast<Player*>(userData);
  const uint32_t kind = GetEventKind(event);
  if (GetEventClass(event) == kEventClassHIObject) {
    switch (kind) {
      case kEventHIObjectConstruct:
        player = new Player;
        GetEventParameter(event, kEventParamHIObjectInstance, typeHIObjectRef, player->view);
        players().byView[player->view] = player;
        // Carbon hands the pointer stored here to the later events of this object as their user
        // data.
        return SetEventParameter<void*>(event, kEventParamHIObjectInstance, typeVoidPtr, player);
      case kEventHIObjectInitialize: return initializeObject(event, *player);
      case kEventHIObjectDestruct:
        if (player->isAdvanced) --players().advancedCount;
        // The table is keyed by the player's view, so the entry must go before the player is
        // deleted.
        players().byView.erase(player->view);
        delete player;
        return noErr;
      default: return eventNotHandledErr;
    }
  }
  if (GetEventClass(event) == kEventClassTextInput) return takeTab(event);
  if (kind == kEventControlInitialize) return initializeControl(event, *player);
  // The event is still answered as not handled, so that others can act on the new bounds.
  if (kind == kEventControlBoundsChanged) fitLabel(*player);
  return eventNotHandledErr;
}

// Opens no file: the path is only kept and shown in the label.
OSStatus load(HIViewRef view, CFStringRef path, int32_t) {
  Player* player = find(view);
  if (!player) return paramErr;
  player->path = Wexel::MacOS_stringFromCFString(path);
  showPath(*player);
  return noErr;
}

OSStatus call(HIViewRef view, CFStringRef request, CFStringRef* answer) {
  Player* player = find(view);
  if (!player || !answer) return paramErr;
  *answer = nullptr;
  const Movie& movie = players().movie;
  const String xml = movie ? movie(view, Wexel::MacOS_stringFromCFString(request)) : String();
  // No answer leaves null in place. Otherwise release gives up the reference, and the caller owns
  // the string.
  if (!xml.empty()) *answer = Wexel::MacOS_createCFString(xml).release();
  return noErr;
}

OSStatus setCallback(HIViewRef view, Wexel::RYX_PlayerCallback callback, void* context) {
  Player* player = find(view);
  if (!player) return paramErr;
  player->callback = callback;
  player->context = context;
  return noErr;
}

OSStatus setEventMode(HIViewRef view, int32_t mode, int32_t) {
  Player* player = find(view);
  // Only the one mode is accepted, and nothing here switches a view back to its callback.
  if (!player || mode != kEventMode) return paramErr;
  player->sendsEvents = true;
  return noErr;
}

}  // namespace

// Registers the class once for the process; a failed attempt is repeated at the next offer.
// Without asEvents the mode entry is null, so views set up through that suite stay with the
// callback.
void offer(Wexel::RYX_Suite& suite, bool asEvents) {
  if (!players().isRegistered) {
    players().isRegistered = HIObjectRegisterSubclass(kViewClassID, handleViewEvent, kViewEvents,
                                                      nullptr, nullptr) == noErr;
  }
  suite.loadMovie = load;
  suite.invokePlayer = call;
  suite.setPlayerCallback = setCallback;
  suite.setPlayerEventMode = asEvents ? setEventMode : nullptr;
}

void setMovie(Movie movie) { players().movie = std::move(movie); }

// An empty answer means either an unknown view or one that has loaded nothing.
String getLoadedPath(HIViewRef view) {
  const Player* player = find(view);
  return player ? player->path : String();
}

String callScript(HIViewRef view, const String& request) {
  const Player* player = find(view);
  if (!player) return {};
  const Wexel::CFStringHolder text(request);
  CFRef<CFStringRef> answer;
  // Event mode wins even if a callback was set as well.
  if (player->sendsEvents) {
    const OwnedEvent event = CreateEvent(kEventClassPlayer, kEventPlayerCall);
    const CFStringRef sent = text.get();
    SetEventParameter(event.get(), kRequestParameter, typeCFStringRef, sent);
    SendEventToEventTarget(event.get(), GetControlEventTarget(view));
    // Stays null if no handler of the event puts in an answer.
    CFStringRef received = nullptr;
    GetEventParameter(event.get(), kAnswerParameter, typeCFStringRef, received);
    answer = CFRef<CFStringRef>(received);
  } else if (player->callback) {
    answer = CFRef<CFStringRef>(player->callback(view, text.get(), player->context));
  }
  return Wexel::MacOS_stringFromCFString(answer.get());
}

// Does nothing outside event mode, since the callback takes a request string and has no place for
// a size.
void requestSize(HIViewRef view, float width, float height) {
  const Player* player = find(view);
  if (!player || !player->sendsEvents) return;
  const OwnedEvent event = CreateEvent(kEventClassPlayer, kEventPlayerResize);
  SetEventParameter(event.get(), kSizeParameter, typeHISize, HISize{width, height});
  SendEventToEventTarget(event.get(), GetControlEventTarget(view));
}

}  // namespace SwivoPlayerView

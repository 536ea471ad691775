// What the toolkit and a host's player view say to each other. The view belongs to the host's
// widget library: the toolkit creates it by its class, and reaches it through the library's entries
// and through events.
#pragma once

#include "platform/carbon/Events.h"
#include "platform/corefoundation/CFString.h"

namespace Wexel::SwivoPlayer {

// The view's class. Its kEventHIObjectInitialize carries kFeaturesParameter, 1 for the advanced
// mode and else 0. A view answers kAdvancedPlayerActive while another in that mode exists.
inline constexpr char kViewClassID[] = "com.orvex.ryx.swivo-player";
inline constexpr EventParamName kFeaturesParameter = 'FlEn';  // typeUInt32
inline constexpr uint32_t kAdvancedFeatures = 1;
inline constexpr OSStatus kAdvancedPlayerActive = -48;
inline constexpr OSStatus kUnsupportedPlayer = -192;

// A call from the movie to the script: answers a new text, which the caller releases, or null.
using CallFromMovie = CFStringRef (*)(HIViewRef player, CFStringRef request, void* context);

// The entries of the library's suite, and what they are.
enum Entry : int32_t {
  kLoad = 4,          // (player, path or web address, kLoadNow)
  kCall = 7,          // (player, request, out answer, which the caller releases; null for none)
  kSetCallback = 8,   // (player, CallFromMovie, context)
  kSetEventMode = 19  // (player, kEventMode, 0): calls and size requests arrive as events instead
};
inline constexpr uint32_t kLoadNow = 1;
inline constexpr uint32_t kEventMode = 2;

using LoadEntry = OSStatus (*)(HIViewRef player, CFStringRef path, uint32_t how);
using CallEntry = OSStatus (*)(HIViewRef player, CFStringRef request, CFStringRef* answer);
using SetCallbackEntry = OSStatus (*)(HIViewRef player, CallFromMovie callback, void* context);
using SetEventModeEntry = OSStatus (*)(HIViewRef player, uint32_t mode, uint32_t reserved);

// The events that the view sends to itself in the event mode.
inline constexpr OSType kEventClassPlayer = 'RSPl';

// A call from the movie. The answer is a new text that the sender releases.
inline constexpr uint32_t kEventPlayerCall = 'SpAF';
inline constexpr EventParamName kRequestParameter = 'Req ';  // typeCFStringRef
inline constexpr EventParamName kAnswerParameter = 'ansr';   // typeCFStringRef

// The size that the movie would like to have.
inline constexpr uint32_t kEventPlayerResize = 'Rsz?';
inline constexpr EventParamName kSizeParameter = 'dims';  // typeHISize

}  // namespace Wexel::SwivoPlayer

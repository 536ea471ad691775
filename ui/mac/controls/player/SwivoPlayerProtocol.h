// What the toolkit and a host's player view say to each other beyond the widget library's suite.
// The view belongs to the library: the toolkit creates it by its class, and reaches it through the
// suite's player entries and through events.
#pragma once

#include "platform/carbon/Events.h"

namespace Wexel::SwivoPlayer {

// The view's class. Its kEventHIObjectInitialize carries kFeaturesParameter, 1 for the advanced
// mode and else 0. A view answers kAdvancedPlayerActive while another in that mode exists.
inline constexpr char kViewClassID[] = "com.orvex.ryx.swivo-player";
inline constexpr EventParamName kFeaturesParameter = 'FlEn';  // typeUInt32
inline constexpr uint32_t kAdvancedFeatures = 1;
inline constexpr OSStatus kAdvancedPlayerActive = -48;
inline constexpr OSStatus kUnsupportedPlayer = -192;

// What the player's entries of the library's suite are given: loadMovie (player, path or web
// address, kLoadNow), and setPlayerEventMode (player, kEventMode, 0), after which calls and size
// requests arrive as events and not through the player callback.
inline constexpr int32_t kLoadNow = 1;
inline constexpr int32_t kEventMode = 2;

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

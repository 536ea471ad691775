// What the desk's players play. Nothing here plays a movie: the host's code stands in for one,
// with two functions that scripts may call through `invokePlayerFunction`:
//
//   echo(value)              answers the value as it came
//   call(handler, args...)   the movie calls that handler of the player's, with the arguments,
//                            and answers what the handler answered
//
// Any other function, and a request that cannot be read, answers nothing.
#pragma once

#include "platform/carbon/Views.h"
#include "platform/ktcore/String.h"

namespace DeskMovie {

// Of a call from a script, as invoke XML; answers the XML of the return value, or empty for none.
KtCore::String play(HIViewRef player, const KtCore::String& request);

}  // namespace DeskMovie

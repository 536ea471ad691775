/*
 * Reads a script's request, answers "echo" from its first argument, and turns "call" into a new
 * request that SwivoPlayerView::callScript carries back to the player.
 */
#include "DeskMovie.h"

#include "SwivoPlayerView.h"
#include "ui/elements/player/PlayerCall.h"

namespace DeskMovie {

using KtCore::Array;
using KtCore::String;
using Wexel::PlayerCall;

String play(HIViewRef player, const String& request) {
  try {
    PlayerCall call(request, true);
    const Array& arguments = call.getArguments();
    if (call.getFunctionName() == "echo") return PlayerCall(arguments[0]).toXML();
    if (call.getFunctionName() != "call" || arguments.empty()) return {};

    // The handler's name is left out: call("f", 1, 2) passes on 1 and 2.
    Array passed;
    for (int32_t i = 1; i < arguments.length(); ++i) passed.push(arguments[i]);
    const PlayerCall back(arguments[0].getString(), passed);
    return SwivoPlayerView::callScript(player, back.toXML());
  } catch (const Wexel::RuntimeError&) {
    return {};
  }
}

}  // namespace DeskMovie

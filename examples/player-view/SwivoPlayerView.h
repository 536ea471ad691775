// A player view for a host that lends the toolkit its widget library. It plays nothing: it keeps
// the path or address of the movie it was given, shows it, and carries calls both ways between
// scripts and the host's code, which stands in for the movie.
//
// A host offers it in two lines, before scripts add a "swivoplayer":
//
//   static Wexel::RYX_Suite suite;           // the table that acquireWidgetLibrary answers
//   SwivoPlayerView::offer(suite);
//
// Everything here runs on the host's thread.
#pragma once

#include <functional>

#include "platform/ktcore/String.h"
#include "ui/mac/containers/workspace/RYX_Suite.h"

namespace SwivoPlayerView {

using KtCore::String;

// Registers the view's class, once per process, and puts the player's entries into `suite`. With
// `asEvents`, calls and size requests from the movie reach the toolkit as events; without, calls
// go through the callback that the toolkit installs, and sizes cannot be asked for.
void offer(Wexel::RYX_Suite& suite, bool asEvents = true);

// What the movie does with a call from a script: it answers the XML of the return value, or an
// empty text for none. Without one, every call answers nothing.
using Movie = std::function<String(HIViewRef player, const String& request)>;
void setMovie(Movie movie);

// Of a view of this class; empty before the first load.
String getLoadedPath(HIViewRef player);

// A call from the movie, as invoke XML. Answers the XML of the script's result, or empty.
String callScript(HIViewRef player, const String& request);

// The movie would like this size. Heard only where calls are events.
void requestSize(HIViewRef player, float width, float height);

}  // namespace SwivoPlayerView

#pragma once

namespace carbon {

// Makes sure that there is a QApplication: the host's, or else one of our own, on the offscreen
// platform when no display can be reached. Call it before anything of Qt that needs one; it is
// cheap after the first time.
void startUp();

bool isStarted();

// To be called when something is about to be shown. Says once, on standard error, that nobody will
// see it, unless there is a display or the offscreen platform was asked for.
void warnIfHeadless();

// Whether a person can see and answer what is shown.
bool hasDisplay();

}  // namespace carbon

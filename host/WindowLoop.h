#pragma once

// Serves windows and messages for a moment. Answers false, and does nothing, when no window shows.
bool serveWindows();

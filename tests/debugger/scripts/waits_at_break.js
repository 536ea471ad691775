// Leaves the application under test waiting at a break, and waits to be killed.
#include "ide.js"

startEval("debugger;\nvar finished = 'yes';", {DebugLevel: "1"});
nextNote();
print("at break");
pumpUntil(function () { return false; });

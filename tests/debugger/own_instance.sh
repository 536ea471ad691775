# A second instance of the application runs the scripts that its IDE sends it, not the first one.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

echo 'print("ready")' >ready.js
start first.log --serve ready.js
start second.log --serve ready.js
expect 0 "undefined boolean" morvane-run -e '#include "'"$scripts"'/ide.js"
  backend = "morvane_1-3.0#fdtk";
  assert(ask({Command: "RunFile", ProtocolVersion: "3.92.112"}, "ranHere = true").ok);
  pumpUntil(function () { return command("Eval", {}, "typeof ranHere").body === "string,boolean"; });
  backend = "morvane-3.0#fdtk";
  print(command("Eval", {}, "typeof ranHere").body.split(",")[1] + " boolean");'

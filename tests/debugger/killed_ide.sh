# When the IDE dies while a script waits at a break, the script is halted and the next one runs.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

echo 'print("ready")' >ready.js
start target.log --serve ready.js
start ide.log "$scripts/waits_at_break.js"
kill -KILL "${started[1]}"
expect 0 "string,undefined number,2" morvane-run -e '#include "'"$scripts"'/ide.js"
  // SwitchFrame answers only while a script waits at a break.
  pumpUntil(function () { return !command("SwitchFrame", {}, "0").ok; });
  print(command("Eval", {}, "typeof finished").body + " " + command("Eval", {}, "1+1").body);'

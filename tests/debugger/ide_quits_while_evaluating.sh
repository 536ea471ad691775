# When the IDE quits while an evaluation that it asked for at a break runs, the script that waits
# there is halted with the evaluation, and the application answers messages again.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

echo 'print("ready")' >ready.js
start target.log --serve ready.js
expect 0 "evaluating" morvane-run -e '#include "'"$scripts"'/ide.js"
  startEval("debugger;\nvar finished = \"yes\";", {DebugLevel: "1"});
  nextNote();
  post({Command: "Eval", ProtocolVersion: "3.92.112", Engine: engineName}, "while (true) {}",
       function () {});
  // The back end takes its requests one at a time: this one is answered once the loop runs.
  assert(command("GetInfo", {}).ok);
  print("evaluating");'
expect 0 "undefined" morvane-run -e '#include "'"$scripts"'/../../messaging/scripts/messages.js"
  print(ask("morvane-3.0", "typeof finished"));'

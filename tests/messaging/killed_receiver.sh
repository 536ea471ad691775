# A receiver that dies after acknowledging gives its sender a time-out.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

start receiver.log -e 'print("never pumping"); for (;;);'
start sender.log -e '#include "'"$scripts"'/messages.js"
  var request = message({target: "morvane-3.0", body: "1", timeout: 2,
                         onReceived: function () { print("received"); },
                         onResult: function () { print("result"); },
                         onTimeout: function () { print("timeout"); }});
  print(request.send(120), " ", Parleyn.isRunning("morvane-3.0"));'
kill -KILL "${started[0]}"
wait "${started[1]}"
expect 0 $'received\ntimeout\ntrue false' cat sender.log

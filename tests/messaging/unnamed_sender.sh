# A process that finds every name of the SDK taken has no port, and hears at once why a message to
# another process cannot leave.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

names=(morvane-3.0 morvane_{1..8}-3.0)
for name in "${names[@]}"; do
  start "$name.log" --serve -e 'print("serving")'
done
for name in "${names[@]}"; do
  [[ -S $XDG_RUNTIME_DIR/ports/$(port_file "$name") ]] || fail "no process took $name"
done

expect 0 $'error ERROR: CAN\'T STREAM MESSAGE TO STRING\nfalse' morvane-run -e '
  #include "'"$scripts"'/messages.js"
  var request = message({target: "morvane-3.0", body: "6 * 7",
    onResult: function (reply) { print("result ", reply.body); },
    onError: function (reply) { print("error ", reply.body); },
    onTimeout: function () { print("timeout"); }});
  print(request.send(30));'

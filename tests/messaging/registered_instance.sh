# A registration that names one instance of the SDK, or the SDK itself with a path that cannot be
# started, changes neither the names that processes take nor where their messages go.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

ports=$XDG_RUNTIME_DIR/ports
# ask TARGET: sends 6 * 7 to TARGET and prints what came back.
ask() {
  morvane-run -e '#include "'"$scripts"'/messages.js"
    var request = message({target: "'"$1"'", body: "6 * 7",
      onResult: function (reply) { print(reply.body, " from ", reply.sender, " to ", reply.target); },
      onError: function (reply) { print("error ", reply.body); },
      onTimeout: function () { print("timeout"); }});
    print(request.send(30));'
}
mkdir -p "$XDG_DATA_HOME/orvex/products"

for section in morvane_1-3.0 morvane_3-3.0 morvane-3.0; do
  printf '[/orvex/parleyn/%s]\nPath = %s\n' "$section" "$PWD/missing" \
    >"$XDG_DATA_HOME/orvex/products/probe.product"

  # Alone, the SDK takes its own name; the instance's stays free for a process of its own.
  start "server-$section.log" --serve -e 'print("serving")'
  until [[ -S $ports/$(port_file morvane-3.0) || -S $ports/$(port_file "$section") ]]; do
    kill -0 "${started[-1]}" || fail "the server ended"
    sleep 0.01
  done
  [[ -S $ports/$(port_file morvane-3.0) ]] || fail "a lone server took the name $section"

  expect 0 $'42 from morvane-3.0 to morvane_1-3.0\ntrue' ask morvane-3.0
  expect 0 $'error ERROR: TARGET COULD NOT BE LAUNCHED\nfalse' ask morvane_2-3.0

  kill -KILL "${started[-1]}"
  wait "${started[-1]}" 2>/dev/null || true
  rm -f "$ports"/*
done

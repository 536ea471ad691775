# Two applications exchange results, errors, custom types and large bodies in both directions at once.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

start first.log "$scripts/both_ways.js"
start second.log "$scripts/both_ways.js"
morvane-run -e '#include "'"$scripts"'/messages.js"
  ["morvane-3.0", "morvane_1-3.0"].forEach(function (name) { message({target: name, body: "go = true"}).send(); });'
for pid in "${started[@]}"; do wait "$pid"; done

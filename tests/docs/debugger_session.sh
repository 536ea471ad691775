# The worked session of docs/debugger.md: the example debugger against a serving application
# prints what the page shows.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

echo 'print("ready")' >ready.js
start serve.log --serve ready.js
awk '/^```text$/ { shown = 1; next } /^```/ { shown = 0 } shown' "$MORVANE_SOURCE/docs/debugger.md" >shown
[[ -s shown ]] || fail "docs/debugger.md shows no session"
expect 0 "$(cat shown)" morvane-run "$MORVANE_SOURCE/examples/debugger/debug-file.js" \
  "$MORVANE_SOURCE/examples/debugger/average.js" 5

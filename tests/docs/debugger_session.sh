# The worked session of docs/debugger.md: the example debugger against a serving application
# prints what the page shows.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

echo 'print("ready")' >ready.js
start serve.log --serve ready.js
awk '/^```text$/ { shown = 1; next } /^```/ { shown = 0 } shown' "$MORVANE_SOURCE/docs/debugger.md" >shown
[[ -s shown ]] || fail "docs/debugger.md shows no session"
expect 0 "$(cat shown)" morvane-run "$MORVANE_SOURCE/examples/debugger/debug-file.js" \
  "$MORVANE_SOURCE/examples/debugger/average.js" 5 "sum / values.length"

# A line that the file never reaches: it runs to its end, and the debugger says so.
expect 0 $'Engines: MVEngine\nThe file ran to its end without stopping there\nThe file answered the string Ann: 4' \
  morvane-run "$MORVANE_SOURCE/examples/debugger/debug-file.js" "$MORVANE_SOURCE/examples/debugger/average.js" 99

# A file that prints before it stops: the debugger waits for the break past the printed line.
printf 'print("starting");\nvar x = 1;\nx + 1;\n' >printing.js
expect 0 $'Engines: MVEngine\nStopped at line 2 of printing.js, in global\nFrame 0: \nStopped at line 3 of printing.js, in global\nx is number 1\nThe file answered the number 2' \
  morvane-run "$MORVANE_SOURCE/examples/debugger/debug-file.js" "$PWD/printing.js" 2 x

# An instance of an application that runs already gets a process of its own when it is launched.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
trap 'kill -KILL $(cat pids 2>/dev/null) 2>/dev/null || true' EXIT
umask 022

printf '#!/bin/sh\necho $$ >> pids; exec sleep 600 >/dev/null 2>&1\n' >program
chmod +x program
mkdir -p "$XDG_DATA_HOME/orvex/products"
printf '[/orvex/parleyn/editor-1.0]\nPath = %s\n' "$PWD/program" >"$XDG_DATA_HOME/orvex/products/editor.product"

expect 0 $'true false\ntrue\ntrue true' morvane-run -e '
  print(Parleyn.launch("editor-1.0") + " " + Parleyn.isRunning("editor_2-1.0"));
  print(Parleyn.launch("editor_2-1.0"));
  print(Parleyn.isRunning("editor-1.0") + " " + Parleyn.isRunning("editor_2-1.0"));'

# Each launch started a program.
while (($(cat pids 2>/dev/null | wc -l) < 2)); do
  ((SECONDS < 60)) || fail "$(cat pids 2>/dev/null | wc -l) programs started, not 2"
  sleep 0.01
done

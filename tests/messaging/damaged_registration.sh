# A key without a value spoils only what was read before it: the applications registered after it
# still start.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
trap 'kill -KILL $(cat pid 2>/dev/null) 2>/dev/null || true' EXIT
umask 022

printf '#!/bin/sh\necho $$ > pid; exec sleep 600 >/dev/null 2>&1\n' >program
chmod +x program
mkdir -p "$XDG_DATA_HOME/orvex/products"
printf '[/orvex/parleyn/first-1.0]\nPath = /bin/true\n[/orvex/parleyn/broken-1.0]\nPath\n' \
  >"$XDG_DATA_HOME/orvex/products/a.product"
printf '[/orvex/parleyn/editor-1.0]\nPath = %s\n' "$PWD/program" >"$XDG_DATA_HOME/orvex/products/b.product"

expect 0 'false true' morvane-run -e 'print(Parleyn.launch("first") + " " + Parleyn.launch("editor"));'
while [[ ! -s pid ]]; do
  ((SECONDS < 60)) || fail "the editor did not start"
  sleep 0.01
done

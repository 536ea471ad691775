# A group entry that names no group, listed after the members of the own group, leaves the name to
# be completed as though there were no groups: the latest installed version is started.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
trap 'kill -KILL $(cat pids 2>/dev/null) 2>/dev/null || true' EXIT
umask 022

mkdir -p "$XDG_DATA_HOME/orvex/products"
for version in 1.0 2.0; do
  printf '#!/bin/sh\necho $$ >> pids; echo %s >> started; exec sleep 600 >/dev/null 2>&1\n' $version >editor-$version
  chmod +x editor-$version
  printf '[/orvex/parleyn/editor-%s]\nPath = %s\n' $version "$PWD/editor-$version"
done >"$XDG_DATA_HOME/orvex/products/editor.product"
cat >"$XDG_DATA_HOME/orvex/products/groups.product" <<'GROUPS'
[/orvex/parleyn/groups]
Group000 = /orvex/parleyn/groups/suite/3/morvane-3.0
Group001 = /orvex/parleyn/groups/suite/3/editor-1.0
Group002 = /orvex/parleyn/groups/unfinished
GROUPS

expect 0 true morvane-run -e 'print(Parleyn.launch("editor"));'
while [[ ! -s started ]]; do
  ((SECONDS < 60)) || fail "no editor started"
  sleep 0.01
done
[[ $(cat started) == 2.0 ]] || fail "started editor $(cat started), not 2.0"

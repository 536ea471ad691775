source "$MORVANE_SOURCE/tests/harness/expect.sh"
scripts=$MORVANE_SOURCE/tests/messaging/scripts

# start LOG ARGUMENT...: runs morvane-run in the background until it has printed something.
started=()
trap 'kill -KILL "${started[@]}" 2>/dev/null || true' EXIT
start() {
  local log=$1
  shift
  morvane-run "$@" >"$log" &
  started+=($!)
  until [ -s "$log" ]; do
    kill -0 $! || fail "morvane-run $* ended early"
    sleep 0.01
  done
}

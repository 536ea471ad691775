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

# port_file NAME: the file name of a port's socket.
port_file() {
  local text='\\.\port\Ulo_and_Brek_'$1 hash=$((0xcbf29ce484222325)) i byte
  for ((i = 0; i < ${#text}; ++i)); do
    printf -v byte %d "'${text:i:1}"
    hash=$(((hash ^ byte) * 0x100000001b3))
  done
  printf %016x $hash
}

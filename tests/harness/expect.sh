# What shell tests check with.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect STATUS OUTPUT COMMAND...: OUTPUT is a pattern for standard output and error together.
expect() {
  local wanted_status=$1 wanted_output=$2 status=0 output
  shift 2
  output=$("$@" 2>&1) || status=$?
  [[ $status == "$wanted_status" && $output == $wanted_output ]] ||
    fail "$* gave $status and \"$output\", not $wanted_status and \"$wanted_output\""
}

# start_x_server WIDTHxHEIGHT: a private X server, as DISPLAY, with its process id in `x_server`.
# The caller stops it when it ends.
start_x_server() {
  mkfifo display
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>display 2>/dev/null &
  x_server=$!
  local number
  read -r number <display
  export DISPLAY=:$number
  unset QT_QPA_PLATFORM
}

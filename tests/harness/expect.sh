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
# Returns once the server answers; the caller ends it with stop_x_server. The server does not reset
# when its last client leaves: a program that connects during a reset is turned away, and xdotool's
# short connections make the server's client count fall to zero again and again.
start_x_server() {
  mkfifo display
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display 2>x_server.log &
  x_server=$!
  local number='' waited=0
  read -r number <display || true
  [[ -n $number ]] || { cat x_server.log >&2; fail "the X server did not start"; }
  export DISPLAY=:$number
  unset QT_QPA_PLATFORM
  until xdotool getdisplaygeometry >/dev/null 2>&1; do
    if ! kill -0 "$x_server" 2>/dev/null || ((++waited > 200)); then
      cat x_server.log >&2
      fail "the X server on $DISPLAY does not answer"
    fi
    sleep 0.05
  done
}

# stop_x_server: ends the server and waits for it, so that the next test never meets it going down.
stop_x_server() {
  [[ -n ${x_server:-} ]] || return 0
  kill "$x_server" 2>/dev/null || true
  wait "$x_server" 2>/dev/null || true
  x_server=''
}

# await_line FILE PATTERN: waits until a line of FILE matches PATTERN, an extended regular
# expression; fails with what FILE holds when none has come within a minute.
await_line() {
  local waited=0
  until grep -qE -- "$2" "$1" 2>/dev/null; do
    ((++waited < 1200)) || fail "no line like \"$2\" came; $1 holds: $(cat "$1")"
    sleep 0.05
  done
}

# await_focus TITLE: waits until the window of that title has the keyboard.
await_focus() {
  local waited=0
  until [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; do
    ((++waited < 1200)) || fail "the window \"$1\" never had the keyboard"
    sleep 0.05
  done
}

# window_painted NAME AREA: the window whose content takes AREA (left,top,right,bottom on the screen)
# is in front of the others and painted: its background shows over most of it, and its labels and
# buttons on the rest. The whole screen is looked at, as a person sees it, until the window shows
# or the wait runs out; the last look is kept as NAME.png.
window_painted() {
  local name=$1 area=$2 background=efefef left top right bottom shown=0
  IFS=, read -r left top right bottom <<<"$area"
  local pixels=$(((right - left) * (bottom - top)))
  for _ in $(seq 100); do
    shown=$(screen-shot "$name.png" $background "$area")
    ((shown * 10 > pixels * 8 && shown * 100 < pixels * 99)) && return 0
    sleep 0.05
  done
  fail "$name: $shown of the $pixels pixels of $area show the window's background"
}

# in_host CODE: has the process that answers to morvane-3.0 evaluate CODE, which holds no single
# quote, and prints the value; "no answer" when none came within a minute.
in_host() {
  morvane-run -e "
    var message = new Parleyn();
    message.target = 'morvane-3.0';
    message.body = '$1';
    message.onResult = function (result) { print(result.body); };
    if (!message.send(60)) print('no answer');"
}

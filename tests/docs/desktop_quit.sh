# Quit ends the host that docs/desktop.md makes step by step, typed with the command key and Q or
# chosen from the application menu, on a real X server; a script's own Quit command comes first.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${host:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 1280x800

# start_host SCRIPT: runs the host in `host` and waits until its window has the keyboard.
start_host() {
  steps-host "$1" >output 2>&1 &
  host=$!
  await_line output '^ready$'
  local window
  until window=$(xdotool search --name '^Steps$'); do sleep 0.05; done
  xdotool windowfocus --sync "$window"
  await_focus Steps
}

# await_end: waits until the host has ended by itself, and checks that it ended well.
await_end() {
  local waited=0
  while kill -0 "$host" 2>/dev/null; do
    ((++waited < 400)) || fail "the host goes on after Quit"
    sleep 0.05
  done
  wait "$host" || fail "the host ended with status $?: $(cat output)"
  host=''
}

echo 'print("ready");' >ready.js
start_host ready.js
xdotool key ctrl+q
await_end

# The application menu is the first of the menu bar across the top of the window's content.
start_host ready.js
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name '^Steps$')")"
xdotool mousemove $((X + 20)) $((Y + 12)) click 1
# The menu opens in a window of its own beside the main one.
until (($(xdotool search --onlyvisible --pid "$host" | wc -l) > 1)); do sleep 0.05; done
xdotool key Up Return
await_end

cat >own.js <<'END'
var tools = new MenuElement("menu", "Tools", "at the end of menubar", "tools");
var own = new MenuElement("command", "Quit", "at the end of tools", "file/quit");
own.onSelect = function () { print("the script's own"); };
print("ready");
END
start_host own.js
xdotool key ctrl+q
await_line output "^the script's own$"
kill -0 "$host" || fail "the host ended, although the script took Quit"

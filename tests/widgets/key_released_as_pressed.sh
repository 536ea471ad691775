# Real keys on a real X server: a key goes up as the key that went down, whatever Num Lock and
# Shift did in between, and the keyboard state holds no key afterwards.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

# Held keys repeat, so a line that says the same again is left out.
cat >keys.js <<'END_SCRIPT'
var dialog = new Window("dialog", "Keys", [100, 100, 400, 300]), last;
dialog.add("button", [10, 10, 100, 30], "OK");
function show(event) {
  var held = Wexel.environment.keyboardState.keyName || "nothing";
  var line = [event.type, event.keyName, event.keyLocation, "held", held].join(" ");
  if (line !== last) print(line);
  last = line;
}
dialog.addEventListener("keydown", show);
dialog.addEventListener("keyup", show);
dialog.show();
END_SCRIPT
morvane-run keys.js >output &
script=$!
await_focus Keys

# The server's key numbers, as xdotool takes them, so that it adds no keys of its own.
num_lock=77 keypad_0=90 keypad_1=87 shift=50 a=38

# keys LAST-LINE XDOTOOL-COMMAND...: gives the keys, then waits for the line they end with.
keys() {
  local wanted=$1
  shift
  xdotool "$@"
  await_line output "^$wanted\$"
}

keys 'keyup Num Lock 0 held nothing' key $num_lock
keys 'keydown 0 3 held 0' keydown $keypad_0
keys 'keyup Num Lock 0 held 0' key $num_lock
keys 'keyup 0 3 held nothing' keyup $keypad_0
keys 'keydown 1 3 held 1' keydown $keypad_1
keys 'keyup 1 3 held nothing' keydown $shift keyup $keypad_1 keyup $shift
keys 'keyup A 0 held nothing' key $a

expect 0 "keydown Num Lock 0 held Num Lock
keyup Num Lock 0 held nothing
keydown 0 3 held 0
keydown Num Lock 0 held nothing
keyup Num Lock 0 held 0
keyup 0 3 held nothing
keydown 1 3 held 1
keyup 1 3 held nothing
keydown A 0 held A
keyup A 0 held nothing" cat output

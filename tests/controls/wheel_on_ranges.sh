# The real wheel on a real X server: a turn away from the user, or to the left, raises a slider's
# and a scroll bar's value, a notch at a time.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >wheel.js <<'END_SCRIPT'
var dialog = new Window("dialog", "Wheel", [100, 100, 400, 400]);
var slider = dialog.add("slider", [10, 10, 210, 32], 50, 0, 100);
var bar = dialog.add("scrollbar", [250, 10, 265, 210], 50, 0, 100);
slider.onChange = function () { print("slider " + slider.value); };
bar.onChange = function () { print("scroll bar " + bar.value); };
dialog.show();
END_SCRIPT
morvane-run wheel.js >output &
script=$!
await_focus Wheel

# turn CONTROL X Y: the four ways of the wheel over a point of the screen, and what each gives.
turn() {
  local control=$1 x=$2 y=$3 button value
  xdotool mousemove "$x" "$y"
  for button in 4 5 6 7; do
    xdotool click $button
    value=$((button % 2 ? 50 : 51))
    await_line output "^$control $value\$"
  done
}

turn slider 210 121
turn 'scroll bar' 357 210
expect 0 "slider 51
slider 50
slider 51
slider 50
scroll bar 51
scroll bar 50
scroll bar 51
scroll bar 50" cat output

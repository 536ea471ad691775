# A slider goes on taking the mouse after a click in an edit text of its dialog, beside a scroll bar
# and two progress bars, one of them without an end.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >dialog.js <<'END_SCRIPT'
var d = new Window("dialog", "Slider"); d.alignChildren = "left";
var s = d.add("slider", undefined, 10, 0, 100); s.preferredSize = [200, 22];
var sb = d.add("scrollbar", undefined, 50, 0, 100); sb.preferredSize = [200, 15];
var pb = d.add("progressbar", undefined, 0, Infinity); pb.preferredSize = [200, 12];
var pb2 = d.add("progressbar", undefined, 30, 100); pb2.preferredSize = [200, 12];
var e = d.add("edittext", undefined, "x"); d.add("button", undefined, "OK");
s.addEventListener("mousedown", function () { print("slider mousedown"); });
s.onChange = function () { print("slider " + Math.round(s.value)); };
// Where on the screen a point inside a control lies.
function at(control, x, y) {
  return [d.bounds.left + control.windowBounds.left + x, d.bounds.top + control.windowBounds.top + y];
}
d.onShow = function () {
  print("edit " + at(e, 5, 8).join(" "));
  print("thumb " + at(s, 20, 11).join(" "));
};
d.show();
END_SCRIPT
morvane-run dialog.js >output &
script=$!
await_focus Slider
await_line output '^thumb '
read -r _ edit_x edit_y < <(grep '^edit ' output)
read -r _ thumb_x thumb_y < <(grep '^thumb ' output)

xdotool mousemove "$edit_x" "$edit_y" click 1
# The thumb, dragged to the right, then the wheel turned away from the user over it.
xdotool mousemove "$thumb_x" "$thumb_y" mousedown 1 mousemove $((thumb_x + 40)) "$thumb_y" mouseup 1
await_line output '^slider mousedown$'
await_line output '^slider [2-9][0-9]$'
dragged=$(grep '^slider [0-9]' output | tail -1 | cut -d' ' -f2)
xdotool click 4
await_line output "^slider $((dragged + 1))\$"

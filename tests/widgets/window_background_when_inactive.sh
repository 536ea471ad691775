# A palette given a background colour keeps it while a dialog is in front, also when it has a colour
# for its disabled state too, which it shows once it is disabled; a panel in it keeps its own.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >colours.js <<'END_SCRIPT'
function brush(element, colour) {
  return element.graphics.newBrush(element.graphics.BrushType.SOLID_COLOR, colour);
}
var plain = new Window("palette", "Plain", [50, 50, 350, 250]);
plain.graphics.backgroundColor = brush(plain, [1, 0, 0]);
var panel = plain.add("panel", [10, 10, 100, 100]);
panel.graphics.backgroundColor = brush(panel, [0, 1, 0]);
var both = new Window("palette", "Both", [400, 50, 700, 250]);
both.graphics.backgroundColor = brush(both, [1, 0, 0]);
both.graphics.disabledBackgroundColor = brush(both, [0, 0, 1]);
plain.show();
both.show();

var dialog = new Window("dialog", "In front", [200, 300, 500, 500]);
dialog.onShow = function () { print("in front"); };
dialog.show();
both.enabled = false;
print("disabled");
END_SCRIPT
morvane-run colours.js >output &
script=$!

# shows NAME COLOUR AREA...: each AREA (left,top,right,bottom on the screen) is wholly of COLOUR, as
# the whole screen shows it, before the wait runs out; the last look is kept as NAME.png.
shows() {
  local name=$1 colour=$2 area counts wanted
  shift 2
  for _ in $(seq 100); do
    counts=$(for area in "$@"; do screen-shot "$name.png" $colour "$area"; done | tr '\n' ' ')
    wanted=$(for area in "$@"; do
      IFS=, read -r left top right bottom <<<"$area"
      echo $(((right - left) * (bottom - top)))
    done | tr '\n' ' ')
    [[ $counts == "$wanted" ]] && return 0
    sleep 0.05
  done
  fail "$name: $counts of the $wanted pixels of $* are $colour"
}

await_line output '^in front$'
await_focus 'In front'
shows inactive ff0000 160,50,350,250 50,160,350,250 400,50,700,250
shows inactive 00ff00 62,62,148,148
xdotool key Escape
await_line output '^disabled$'
shows disabled 0000ff 400,50,700,250
shows disabled ff0000 160,50,350,250

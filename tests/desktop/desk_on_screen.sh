# The desktop host on a real X server: it runs its example, serves its windows, and looks finished.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${app:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 1280x800
example=$MORVANE_SOURCE/examples/desktop-host/desk.js

# The application itself serves its windows until it is closed. A palette opened over its main
# window paints at once.
cat >ready.js <<'END'
print([Wexel.workspace.name, readme.text, readme.active, details.parent.text].join(" "));
var over = new Window("palette", "Over the desk", [100, 150, 400, 350]);
over.add("statictext", [10, 10, 200, 30], "Over the desk");
over.add("button", [10, 50, 110, 80], "OK");
over.show();
print(String(over.bounds));
END
desktop-host "$example" ready.js >output &
app=$!
until [[ $(sed -n 2p output 2>/dev/null) ]]; do
  kill -0 $app 2>/dev/null || fail "the host ended before it ran its scripts"
  sleep 0.05
done
expect 0 'desk Readme.txt true Inspector' head -1 output
until xdotool search --name 'Readme.txt – Project Alpha — Morvane Desk' >/dev/null; do sleep 0.05; done
window_painted palette_over_desk "$(sed -n 2p output)"
kill -0 $app || fail "the host did not go on serving its windows"
kill $app
wait $app || true

# The same, with a robot at the screen.
cat >look.js <<END
#include "$example"
#include "$MORVANE_SOURCE/tests/harness/assert.js"
robot.settle();
var ink = 0x1a1a1a, strip = [0, -22, 200, 0];
assert(robot.count(projects, ink, 80, strip) > 50, "the palettes have labels");
assert(robot.count(readme, ink, 80, strip) > 50, "the documents have labels");
assert(robot.count(readme.statusbar, ink, 80) > 20, "the status bar shows its texts");

// A redraw of part of a document leaves the labels of the strip above it as they were.
notes.show();
robot.settle();
var labels = robot.count(notes, ink, 80, strip);
robot.click(notes.children[0], [60, 40]);
assert(labels > 50 && robot.count(notes, ink, 80, strip) === labels,
       "the labels outlive a redraw below them");
robot.screenshot(readme.parent, "notes.png");
readme.show();
robot.screenshot(readme.parent, "desk.png");
robot.screenshot(details.parent, "inspector.png");
END
desk-robot-host look.js
[[ -s desk.png && -s notes.png && -s inspector.png ]] || fail "no screenshots"

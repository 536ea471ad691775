# A window that the user makes smaller than its contents need tells the script its new size, also
# when a script has asked for that very size before, so that resizing brings the contents back.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${host:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >squeezed.js <<'END_SCRIPT'
var palette = new Window("palette", "Squeezed", undefined, {resizeable: true});
palette.add("statictext", undefined, "Name of the thing:");
palette.add("edittext", undefined, "draft.txt").characters = 30;
palette.add("button", undefined, "OK");
palette.show();
print("shown " + palette.size);
END_SCRIPT
morvane-run squeezed.js >output &
host=$!
await_line output '^shown '
natural=$(sed -n 's/^shown //p' output)

[[ $(in_host 'palette.size = [200, 100]; palette.layout.resize(); String(palette.size)') == "$natural" ]] ||
  fail "a script's squeeze was not undone"
xdotool windowsize "$(xdotool search --name Squeezed | head -1)" 200 100
waited=0
until [[ $(in_host 'String(palette.size)') == 200,100 ]]; do
  ((++waited < 100)) || fail "the user's squeeze never reached the script"
  sleep 0.05
done
[[ $(in_host 'palette.layout.resize(); String(palette.size)') == "$natural" ]] ||
  fail "the user's squeeze was not undone"
IFS=, read -r width _ <<<"$natural"
waited=0
until xwininfo -id "$(xdotool search --name Squeezed | head -1)" | grep -q "Width: $width\$"; do
  ((++waited < 1200)) || fail "the window stays squeezed on the screen"
  sleep 0.05
done

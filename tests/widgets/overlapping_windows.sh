# Windows shown over other windows paint at once, as the whole screen shows them to a person: a
# palette over a palette, a window over both, a window brought back to the front, one shown again
# after it was hidden, a palette wholly over another one, and a dialog over them all.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo output
trap 'kill ${host:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >windows.js <<'END_SCRIPT'
function open(type, title, bounds) {
  var window = new Window(type, title, bounds);
  window.add("statictext", [10, 10, 200, 30], title);
  window.add("button", [10, 50, 110, 80], "OK");
  return window;
}
// The part of the screen that a window's content takes: left, top, right and bottom.
function area(window) { return String(window.bounds); }
var first = open("palette", "First palette", [100, 100, 400, 300]);
var second = open("palette", "Second palette", [250, 200, 550, 400]);
var third = open("window", "Third window", [150, 150, 450, 350]);
var inner = open("palette", "Inner palette", [130, 120, 370, 280]);
var dialog = open("dialog", "Last dialog", [300, 120, 600, 320]);
dialog.onShow = function () { print(area(dialog)); };
first.show();
second.show();
print(area(second));
END_SCRIPT
morvane-run windows.js >output &
host=$!
exec 4<output

# The host's palettes keep it serving messages (in_host).

read -r area <&4
window_painted two_palettes "$area"
window_painted window_over_palettes "$(in_host 'third.show(); area(third)')"
window_painted palette_brought_back "$(in_host 'first.show(); area(first)')"
window_painted shown_again "$(in_host 'second.hide(); second.show(); area(second)')"
window_painted palette_inside_palette "$(in_host 'first.show(); inner.show(); area(inner)')"

# A dialog holds the host in its loop until it is closed.
in_host 'dialog.show()' >dialog_result &
read -r area <&4
window_painted dialog_over_all "$area"
await_focus 'Last dialog'
xdotool key Return
wait $!
